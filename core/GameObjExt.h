#pragma once
// Helpers on scene objects: removing all children, the destroyed-object test and two timed
// movements. The movements are routines: the caller starts them on one of its behaviours
// (owner.StartRoutine(GameObjExt::MoveOverSeconds(...))), so they stop with that behaviour; they
// also end quietly, without onDone, if the moved object is destroyed on the way.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"

namespace Helpers {

class GameObjExt {
public:
    // Asks for every direct child of obj to be destroyed (they go at the end of the frame).
    static void RemoveAllChildren(engine::GameObject& obj);

    // True for a reference that was set to an object that has been destroyed since; false for
    // an empty reference and for a live object.
    template <typename T>
    static bool IsDestroyed(const engine::Ref<T>& obj) { return obj.IsDestroyed(); }

    // Once per physics step, from the position at the start to end over `seconds` (linear);
    // then exactly end and onDone. The first step places the object at its start (or, with
    // seconds <= 0, at end with onDone at once).
    static engine::Routine MoveOverSeconds(engine::GameObject& obj, engine::Vector3 end, float seconds,
                                           std::function<void()> onDone);

    // Once per frame, at the end of the frame: towards end by at most speed x frame time without
    // overshooting; onDone once the position equals end (the vectors' approximate ==).
    static engine::Routine MoveOverSpeed(engine::GameObject& obj, engine::Vector3 end, float speed,
                                         std::function<void()> onDone);
};

}  // namespace Helpers
