/*
 * Passes the component's own object on to GameObjExt, which does the work.
 */
#include "core/MonoExt.h"

#include "core/GameObjExt.h"
#include "engine/runtime/GameObject.h"

namespace Helpers {

void MonoExt::RemoveAllChildren(engine::Component& component) { GameObjExt::RemoveAllChildren(component.gameObject()); }

}  // namespace Helpers
