/*
 * Holds the one service pointer that SetCurrent replaces, with a local service, built at the first
 * Current call, as the fallback.
 */
#include "engine/services/PushService.h"

#include "engine/services/LocalPushService.h"

namespace engine {
namespace {

PushService*& Chosen() {
    static PushService* chosen = nullptr;
    return chosen;
}

}  // namespace

PushService& PushService::Current() {
    static LocalPushService local;
    return Chosen() ? *Chosen() : local;
}

void PushService::SetCurrent(PushService* service) { Chosen() = service; }

}  // namespace engine
