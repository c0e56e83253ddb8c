#pragma once
// One marker on the minimap: its transform and where it stood when it was registered.
#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/GameObject.h"

namespace Managers {

struct GUI_Indicator {
    // The marker (its transform is what moves); a removed marker leaves this empty.
    engine::Ref<engine::GameObject> indicatorTransform;
    engine::Vector3 origPosition;
    engine::Vector3 origLocalPosition;
};

}  // namespace Managers
