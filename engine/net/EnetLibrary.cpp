/*
 * Counts holders so that the first initialises ENet and the last deinitialises it; a holder whose
 * initialisation failed is not counted.
 */
#include "engine/net/EnetLibrary.h"

#include <enet/enet.h>

#include "engine/log/Debug.h"

namespace engine {
namespace {
int holders = 0;
}  // namespace

EnetLibrary::EnetLibrary() {
    if (holders == 0 && enet_initialize() != 0) {
        Debug::LogError("ENet could not be initialised");
        return;
    }
    ++holders;
    ok_ = true;
}

EnetLibrary::~EnetLibrary() {
    if (!ok_) return;
    if (--holders == 0) enet_deinitialize();
}

}  // namespace engine
