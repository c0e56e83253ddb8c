/*
 * Registers the object's transform with the shared MapCanvas in Start; without a map it logs an
 * error and adds nothing.
 */
#include "ui/hud/AddGuiIndicator.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "ui/hud/MapCanvas.h"

MARVOLT_COMPONENT(Managers::AddGuiIndicator)

namespace Managers {

void AddGuiIndicator::Start() {
    if (!MapCanvas::instance) {
        engine::Debug::LogError("MapCanvas.instance is null");
        return;
    }
    MapCanvas::instance->AddIndicator(transform());
}

}  // namespace Managers
