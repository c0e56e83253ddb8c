/*
 * Forwards to the owning object, so the component must be attached first.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/GameObject.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

}  // namespace engine
