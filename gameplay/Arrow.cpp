/*
 * Passes trigger contacts on to the owner's callbacks after logging the other object's tag; with a
 * callback left unset, the contact is only logged.
 */
#include "gameplay/Arrow.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/GameObject.h"

MARVOLT_COMPONENT(Gameplay::Arrow)

namespace Gameplay {

void Arrow::OnTriggerEnter(engine::Collider& other) {
    engine::Debug::Log(other.gameObject().tag);
    if (TriggerEnter) TriggerEnter(other);
}

void Arrow::OnTriggerExit(engine::Collider& other) {
    engine::Debug::Log(other.gameObject().tag);
    if (TriggerExit) TriggerExit(other);
}

}  // namespace Gameplay
