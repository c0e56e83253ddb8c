/*
 * Ties the box's rigid body to the state of its handles, checked anew on every update. Start
 * collects the handles and locks the body; after that Update asks AllGripped and passes the answer
 * to Lock.
 */
#include "multiplayer/levels/DontMoveUntilAllPlayerGripped.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "multiplayer/levels/GrippableHandle.h"

MARVOLT_COMPONENT(Gameplay::DontMoveUntilAllPlayerGripped)

namespace Gameplay {

void DontMoveUntilAllPlayerGripped::Start() {
    for (GrippableHandle* handle : gameObject().GetComponentsInChildren<GrippableHandle>(true)) MyHandles.emplace_back(handle);
    Lock(false);
}

bool DontMoveUntilAllPlayerGripped::AllGripped() const {
    // Handles that are gone are skipped, so an empty list counts as all gripped.
    for (const engine::Ref<GrippableHandle>& handle : MyHandles)
        if (handle && !handle->IsGripped()) return false;
    return true;
}

void DontMoveUntilAllPlayerGripped::Update() {
    const bool movable = AllGripped();
    // SetGripped leaves a handle at radius 0.1; this raises it to 0.4 once the last one is taken.
    if (movable)
        for (const engine::Ref<GrippableHandle>& handle : MyHandles)
            if (handle && handle->IsGripped()) handle->radius = GrippableHandle::kAllGrippedRadius;
    Lock(movable);
}

void DontMoveUntilAllPlayerGripped::Lock(bool movable) {
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        body->constraints = movable ? engine::RigidbodyConstraints::FreezeRotationX : engine::RigidbodyConstraints::FreezeAll;
}

}  // namespace Gameplay
