/*
 * Checks how RpcRegistry files handlers under a method name and an owning behaviour, and how
 * Dispatch runs those whose name matches, in the order they were added, and returns how many ran.
 * Handlers go when their owner is removed by RemoveOwner or destroyed in its world. They may also
 * add and remove handlers while a dispatch is under way.
 */
#include <gtest/gtest.h>

#include "engine/netsync/RpcRegistry.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {
struct Answerer : Behaviour {};

RemoteCallReceived Call(std::string method) { return {1, 5, std::move(method), {}}; }
}  // namespace

TEST(RpcRegistry, HandlersRunInOrderAndGoWithTheirOwner) {
    World world;
    Answerer* first = world.CreateGameObject("First")->AddComponent<Answerer>();
    Answerer* second = world.CreateGameObject("Second")->AddComponent<Answerer>();
    RpcRegistry registry;
    std::vector<std::string> ran;
    registry.Add("Carry", *first, [&](const RemoteCallReceived&) { ran.push_back("first"); });
    registry.Add("Carry", *second, [&](const RemoteCallReceived&) { ran.push_back("second"); });
    registry.Add("Drop", *first, [&](const RemoteCallReceived&) { ran.push_back("drop"); });

    EXPECT_EQ(registry.Dispatch(Call("Carry")), 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(registry.Dispatch(Call("Nothing")), 0);

    // This drops both handlers of the first owner, under Carry and under Drop, so one Carry
    // handler is left.
    registry.RemoveOwner(*first);
    EXPECT_FALSE(registry.Has("Drop"));
    ran.clear();
    EXPECT_EQ(registry.Dispatch(Call("Carry")), 1);

    world.Destroy(&second->gameObject());
    // The tick carries out the destruction. Nobody calls RemoveOwner for the second owner, yet its
    // handler no longer runs.
    world.Tick(0.01f);
    EXPECT_EQ(registry.Dispatch(Call("Carry")), 0) << "a destroyed owner is never called";
}

TEST(RpcRegistry, AHandlerMayChangeTheRegistryWhileACallRuns) {
    World world;
    Answerer* a = world.CreateGameObject("A")->AddComponent<Answerer>();
    Answerer* b = world.CreateGameObject("B")->AddComponent<Answerer>();
    RpcRegistry registry;
    int bRan = 0, lateRan = 0;
    registry.Add("Push", *a, [&](const RemoteCallReceived&) {
        registry.RemoveOwner(*b);
        registry.Add("Push", *a, [&](const RemoteCallReceived&) { ++lateRan; });
    });
    registry.Add("Push", *b, [&](const RemoteCallReceived&) { ++bRan; });
    EXPECT_EQ(registry.Dispatch(Call("Push")), 1);
    EXPECT_EQ(bRan, 0) << "removed before its turn";
    EXPECT_EQ(lateRan, 0) << "added during the call: from the next one on";
    // The second dispatch runs the outer handler, which adds another late one, and then the late
    // handler from the first dispatch. The newest waits again, so lateRan is 1 and not 2.
    registry.Dispatch(Call("Push"));
    EXPECT_EQ(lateRan, 1);
}
