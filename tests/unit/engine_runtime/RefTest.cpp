/*
 * Checks how a Ref tells an empty reference from a live and a destroyed one, and how an Event
 * keeps its listeners by owner. Destroy takes effect at the end of the frame, so the Ref tests
 * tick the world once between asking for the destruction and looking at its result.
 */
#include <gtest/gtest.h>

#include "engine/runtime/World.h"

using namespace engine;

namespace {
struct Thing : Behaviour {};
}  // namespace

TEST(Ref, EmptyLiveAndDestroyedAreTold) {
    World world;
    Ref<Thing> empty;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(empty.IsSet());
    EXPECT_FALSE(empty.IsDestroyed());

    auto* thing = world.CreateGameObject("t")->AddComponent<Thing>();
    Ref<Thing> ref = thing;
    // A Ref to the base made from a Ref to the derived type follows the same component, and so
    // reports its destruction too.
    Ref<Behaviour> base = ref;
    Ref<GameObject> object = &thing->gameObject();
    EXPECT_EQ(ref.Get(), thing);
    EXPECT_EQ(base.Get(), thing);

    world.Destroy(object.Get());
    EXPECT_TRUE(ref);  // still there until the end of the frame
    world.Tick(0.01f);
    for (bool destroyed : {ref.IsDestroyed(), base.IsDestroyed(), object.IsDestroyed()}) EXPECT_TRUE(destroyed);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST(Ref, DestroyingAComponentLeavesItsObject) {
    World world;
    auto* go = world.CreateGameObject("t");
    Ref<Thing> thing = go->AddComponent<Thing>();
    world.Destroy(thing.Get());
    world.Tick(0.01f);
    EXPECT_TRUE(thing.IsDestroyed());
    EXPECT_EQ(go->GetComponent<Thing>(), nullptr);
    EXPECT_EQ(world.ActiveScene().objects().size(), 1u);
}

TEST(Events, OwnersAddAndRemoveTheirOwnListeners) {
    Event<int> event;
    int a = 0, b = 0;
    // Only the addresses matter here: they are the keys by which listeners are added and removed.
    int ownerA, ownerB;
    event.AddListener(&ownerA, [&](int v) { a += v; });
    event.AddListener(&ownerB, [&](int v) { b += v; });
    event.Invoke(2);
    event.RemoveListener(&ownerA);
    event.Invoke(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 5);
    EXPECT_FALSE(event.HasListener(&ownerA));
}

TEST(Events, ListenersChangedDuringARaiseTakeEffectSafely) {
    Event<> event;
    int first = 0, second = 0, added = 0;
    int o1, o2, o3;
    event.AddListener(&o1, [&] {
        ++first;
        event.RemoveListener(&o2);  // removes a listener that has not run yet
        event.AddListener(&o3, [&] { ++added; });
    });
    event.AddListener(&o2, [&] { ++second; });
    event.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0);  // added during the raise: called from the next one
    // The first listener runs again and adds once more, but that addition waits for a third raise,
    // so added is 1 and not 2. Removing o2 again, when it is already gone, changes nothing.
    event.Invoke();
    EXPECT_EQ(added, 1);
}
