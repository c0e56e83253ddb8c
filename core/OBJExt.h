#pragma once
// Delayed and repeated calls owned by a scene component. Each call waits in a routine of that
// component, so it runs on the main thread and is dropped, uncalled, if the component's object
// is destroyed or deactivated first.
#include <functional>
#include <vector>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace Inventory {
struct CollectedItem;
}

namespace Helpers {

class OBJExt {
public:
    // The routine behind the others: waits delay seconds of game time, then calls f once.
    static engine::Routine Wait(float delay, std::function<void()> f);

    // Schedules f after delay, but only while obj's object is active: on an inactive object
    // nothing is scheduled and f is never called.
    static void PostDelay(engine::Behaviour& obj, float delay, std::function<void()> f);

    // Schedules count calls at once: f(count - 1) after delay, f(count - 2) after 2 x delay, ...,
    // f(0) after count x delay. count <= 0 schedules nothing.
    static void LoopDelay(engine::Behaviour& obj, float delay, int count, std::function<void(int)> f);

    // After `after` seconds (PostDelay rules), LoopDelay(obj, delay, count, f) from that moment.
    static void LoopDelayAfter(engine::Behaviour& obj, float after, float delay, int count, std::function<void(int)> f);

    // The first entry with the collectable id, or null. Good until the list changes.
    static Inventory::CollectedItem* GetCollectable(std::vector<Inventory::CollectedItem>& list, int id);
};

}  // namespace Helpers
