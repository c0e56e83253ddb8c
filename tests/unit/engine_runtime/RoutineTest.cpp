/*
 * Checks when routines and timed calls run and what ends them. A behaviour starts them, the world
 * drives them as the tests step it by frames of 1/60 s, and the routines report through pointers
 * to the tests' variables. StartRoutine runs the body at once up to its first wait, so Forever
 * counts one tick more than the frames stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/World.h"
#include "support/Frames.h"

using namespace engine;
using testing_support::StepFrames;

namespace {
struct Host : Behaviour {};

// Counts how often its frame was destroyed, so tests see routines really stop.
struct Guard {
    int* destroyed;
    // Runs when the body ends and also when a suspended routine is destroyed, which is how a stop
    // shows. A body that never began has built no Guard and counts nothing.
    ~Guard() { ++*destroyed; }
};

Routine WaitThenMark(double seconds, std::vector<double>* marks, int* destroyed) {
    Guard g{destroyed};
    co_await Wait(seconds);
    marks->push_back(World::Current().time());
}

Routine Forever(int* ticks, int* destroyed) {
    Guard g{destroyed};
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

Routine Inner(std::vector<int>* order) {
    order->push_back(2);
    co_await NextFrame();
    order->push_back(3);
}

Routine Outer(std::vector<int>* order) {
    order->push_back(1);
    co_await Inner(order);
    order->push_back(4);
}
}  // namespace

TEST(Routines, WaitResumesInTheFirstFrameAtOrAfterItsTime) {
    World world;
    auto* host = world.CreateGameObject("h")->AddComponent<Host>();
    std::vector<double> marks;
    int destroyed = 0;
    // At 60 frames per second 0.55 s is 33 frames: 32 are too few, and the next one reaches the
    // time.
    host->StartRoutine(WaitThenMark(0.55, &marks, &destroyed));
    StepFrames(world, 32);  // 0.5333 s
    EXPECT_TRUE(marks.empty());
    StepFrames(world, 1);  // 0.55 s
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(marks[0], 0.55, 1e-5);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    World world;
    auto* host = world.CreateGameObject("h")->AddComponent<Host>();
    std::vector<int> order;
    host->StartRoutine(Outer(&order));
    // Awaiting Inner starts it at once, so 1 and 2 are there before any frame. One frame later
    // Inner ends and Outer goes on within that same frame.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    StepFrames(world, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Routines, StopWithTheirOwner) {
    struct Case {
        const char* name;
        void (*end)(World&, Host&);
    };
    const Case cases[] = {
        {"owner destroyed", [](World& w, Host& h) { w.Destroy(&h); }},
        {"object destroyed", [](World& w, Host& h) { w.Destroy(&h.gameObject()); }},
        {"object deactivated", [](World&, Host& h) { h.gameObject().SetActive(false); }},
        {"parent deactivated", [](World&, Host& h) { h.transform().parent()->gameObject().SetActive(false); }},
        {"stopped by hand", [](World&, Host& h) { h.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto* parent = world.CreateGameObject("parent");
        auto* host = world.CreateGameObject("h", &parent->transform())->AddComponent<Host>();
        int ticks = 0, destroyed = 0;
        host->StartRoutine(Forever(&ticks, &destroyed));
        StepFrames(world, 3);
        // One tick at the start and one in each of the three frames.
        EXPECT_EQ(ticks, 4);
        c.end(world, *host);
        StepFrames(world, 3);
        EXPECT_LE(ticks, 5);  // at most the frame in which destruction was only asked for
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(world.Routines().Count(), 0u);
    }
}

TEST(Routines, DisablingTheBehaviourDoesNotStopThem) {
    World world;
    auto* host = world.CreateGameObject("h")->AddComponent<Host>();
    int ticks = 0, destroyed = 0;
    host->StartRoutine(Forever(&ticks, &destroyed));
    host->SetEnabled(false);
    StepFrames(world, 2);
    // The count still grows by one per frame: 1 at the start and 2 more.
    EXPECT_EQ(ticks, 3);
}

TEST(Routines, StartingOnAnInactiveObjectDoesNothing) {
    World world;
    auto* go = world.CreateGameObject("h");
    auto* host = go->AddComponent<Host>();
    go->SetActive(false);
    int ticks = 0, destroyed = 0;
    // The call to Forever makes the routine before StartRoutine can refuse it, but the body has
    // not begun, so neither the tick nor the Guard counts. The handle returned tests as false.
    EXPECT_FALSE(host->StartRoutine(Forever(&ticks, &destroyed)));
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(destroyed, 0);  // its body never ran
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routines, UntilIsCheckedEveryFrame) {
    World world;
    auto* host = world.CreateGameObject("h")->AddComponent<Host>();
    bool ready = false, resumed = false;
    // The pointers are passed as parameters because those are copied into the routine's frame.
    // Captures would live in the lambda, a temporary that is gone by the time the routine resumes.
    host->StartRoutine([](bool* ready, bool* resumed) -> Routine {
        co_await Until([ready] { return *ready; });
        *resumed = true;
    }(&ready, &resumed));
    StepFrames(world, 5);
    EXPECT_FALSE(resumed);
    ready = true;
    StepFrames(world, 1);
    EXPECT_TRUE(resumed);
}

TEST(Routines, AnErrorInsideARoutineStopsOnlyThatRoutine) {
    World world;
    auto* host = world.CreateGameObject("h")->AddComponent<Host>();
    host->StartRoutine([]() -> Routine {
        // The wait moves the throw out of StartRoutine and into a frame that the world runs.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    int ticks = 0, destroyed = 0;
    host->StartRoutine(Forever(&ticks, &destroyed));
    StepFrames(world, 3);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(world.Routines().Count(), 1u);
}

TEST(Invocations, FireOnTimeRepeatAndCancel) {
    World world;
    auto* host = world.CreateGameObject("h")->AddComponent<Host>();
    std::vector<double> once, repeated;
    host->Invoke("once", [&] { once.push_back(world.time()); }, 0.5f);
    host->InvokeRepeating("tick", [&] { repeated.push_back(world.time()); }, 0.0f, 1.0f);
    EXPECT_TRUE(host->IsInvoking("tick"));
    testing_support::StepSeconds(world, 2.5);
    ASSERT_EQ(once.size(), 1u);
    EXPECT_NEAR(once[0], 0.5, 1e-4);
    EXPECT_EQ(repeated.size(), 3u);  // at 0 (first frame), 1 and 2 seconds
    // The world is now at about 2.5 s. The two seconds stepped below cover the calls that were due
    // at 3 and 4 s, which must not come.
    host->CancelInvoke("tick");
    EXPECT_FALSE(host->IsInvoking("tick"));
    testing_support::StepSeconds(world, 2);
    EXPECT_EQ(repeated.size(), 3u);
}
