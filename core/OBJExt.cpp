/*
 * Delays callbacks by parking each one in a Wait routine that a behaviour owns, and finds
 * collected items by id with a linear search. LoopDelayAfter puts a LoopDelay inside a PostDelay.
 */
#include "core/OBJExt.h"

#include <algorithm>

#include "core/CollectedItem.h"
#include "engine/runtime/GameObject.h"

namespace Helpers {

engine::Routine OBJExt::Wait(float delay, std::function<void()> f) {
    co_await engine::Wait(delay);
    if (f) f();
}

void OBJExt::PostDelay(engine::Behaviour& obj, float delay, std::function<void()> f) {
    if (!obj.gameObject().activeInHierarchy()) return;
    obj.StartRoutine(Wait(delay, std::move(f)));
}

void OBJExt::LoopDelay(engine::Behaviour& obj, float delay, int count, std::function<void(int)> f) {
    for (int i = 1; i <= count; ++i) {
        const int argument = count - i;
        // The routines start together, so the waits grow with i: delay 0.5 and count 3 give f(2)
        // at 0.5 s, f(1) at 1 s and f(0) at 1.5 s. Each holds its own copy of f.
        obj.StartRoutine(Wait(delay * static_cast<float>(i), [f, argument] { f(argument); }));
    }
}

void OBJExt::LoopDelayAfter(engine::Behaviour& obj, float after, float delay, int count, std::function<void(int)> f) {
    engine::Behaviour* owner = &obj;  // the routine that runs this call belongs to obj, so obj is alive then
    PostDelay(obj, after, [owner, delay, count, f = std::move(f)] { LoopDelay(*owner, delay, count, f); });
}

Inventory::CollectedItem* OBJExt::GetCollectable(std::vector<Inventory::CollectedItem>& list, int id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const Inventory::CollectedItem& c) { return c.collectableID == id; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace Helpers
