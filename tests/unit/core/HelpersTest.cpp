/*
 * Checks the small helpers that the rest of the game leans on: list search, the key-value list,
 * delayed and repeated calls, object movement, child removal, email checks and Unix time. The
 * timed tests share one pattern: an owner component in a fresh world starts a delay or a routine,
 * the world is stepped by hand, and captured counters or positions are read between steps.
 * Simulated time moves only when a test steps it, so the expected call times can be exact. The
 * list and text tests need no world and run on plain values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/GameObjExt.h"
#include "core/KeyValueList.h"
#include "core/ListExt.h"
#include "core/MonoExt.h"
#include "core/OBJExt.h"
#include "core/Utils.h"
#include "engine/runtime/World.h"
#include "support/Frames.h"
#include "support/ProcessRig.h"

using namespace Helpers;
using engine::Vector3;
using testing_support::StepSeconds;

namespace {
struct Owner : engine::Behaviour {};

// The member order matters: owner's initialiser uses world, and members are initialised in
// declaration order. The world is built anew for each test, so its time and objects never carry
// over.
struct Fixture : ::testing::Test {
    engine::World world;
    Owner* owner = world.CreateGameObject("owner")->AddComponent<Owner>();
};
}  // namespace

TEST(ListExtTest, FindMaxItemTakesTheFirstOfEqualLargestValues) {
    // b and c tie at 7. A search that replaced its best item on equal values as well would end on
    // c, so the expected b pins a strictly-greater comparison.
    const std::vector<std::pair<char, int>> list{{'a', 3}, {'b', 7}, {'c', 7}, {'d', 2}};
    EXPECT_EQ(ListExt::FindMaxItem(list, [](const auto& e) { return e.second; }).first, 'b');
}

TEST(ListExtTest, FindMaxItemOnAnEmptyListFailsWithEmptyList) {
    const std::vector<int> empty;
    try {
        ListExt::FindMaxItem(empty, [](int v) { return v; });
        // Reached only if the call returns normally; without it, a helper that stopped throwing
        // would still pass.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Empty list");
    }
}

TEST(KeyValueListTest, EqualKeysGiveTheFirstPairAndKeysListsBoth) {
    KeyValueList<std::string, int> list;
    list.Add("glass", 1);
    list.Add("rock", 5);
    list.Add("glass", 2);
    ASSERT_NE(list.GetItem("glass"), nullptr);
    EXPECT_EQ(list.GetItem("glass")->value, 1);
    // Keys gives one entry per pair in insertion order, so a repeated key appears twice and the
    // list can't be used as a set of distinct keys.
    EXPECT_EQ(list.Keys(), (std::vector<std::string>{"glass", "rock", "glass"}));
    EXPECT_FALSE(list.HasItem("seeds"));
    EXPECT_EQ(list.Count(), 3);
}

TEST(KeyValueListTest, RemoveTakesOutThatVeryPairNotACopyWithTheSameKey) {
    KeyValueList<std::string, int> list;
    list.Add("glass", 1);
    list.Add("glass", 2);
    // The copy equals the second pair in key and value but lives at another address. Remove goes
    // by identity, so the count stays 2 until the reference from GetIndex(1) is passed.
    const BaseKeyValuePair<std::string, int> copy("glass", 2);
    list.Remove(copy);
    EXPECT_EQ(list.Count(), 2);
    list.Remove(list.GetIndex(1));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetIndex(0).value, 1);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(KeyValueListTest, PointerKeysCompareByIdentity) {
    const int definitionA = 0, definitionB = 0;  // equal values, different objects
    KeyValueList<const int*, int> list;
    list.Add(&definitionA, 3);
    EXPECT_TRUE(list.HasItem(&definitionA));
    EXPECT_FALSE(list.HasItem(&definitionB));
}

TEST_F(Fixture, PostDelayOnAnInactiveObjectNeverCalls) {
    int calls = 0;
    owner->gameObject().SetActive(false);
    OBJExt::PostDelay(*owner, 0.1f, [&] { ++calls; });
    // The object is made active again before time runs, so a call that had merely been held back
    // would show up in the count. The request has to be dropped at the moment it is made.
    owner->gameObject().SetActive(true);
    StepSeconds(world, 1.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(Fixture, PostDelayCallsOnceAfterTheDelay) {
    int calls = 0;
    OBJExt::PostDelay(*owner, 0.5f, [&] { ++calls; });
    // After 0.45 s the 0.5 s delay is still open; the next 0.1 s brings the total to 0.55 s and
    // lets it fire. The last full second shows that it does not repeat.
    StepSeconds(world, 0.45, 0.05f);
    EXPECT_EQ(calls, 0);
    StepSeconds(world, 0.1, 0.05f);
    EXPECT_EQ(calls, 1);
    StepSeconds(world, 1.0, 0.05f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Fixture, PostDelayIsDroppedWhenTheOwnerIsDestroyedFirst) {
    int calls = 0;
    OBJExt::PostDelay(*owner, 0.5f, [&] { ++calls; });
    engine::Destroy(&owner->gameObject());
    StepSeconds(world, 1.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(Fixture, LoopDelayCountsDownOneCallPerDelay) {
    std::vector<std::pair<double, int>> calls;
    // Each call stores the world time beside its argument, so both the schedule and the countdown
    // can be checked. Steps of 0.25 s are exact in binary and land right on 1, 2 and 3 s, and the
    // run goes on to 3.5 s to catch a fourth call.
    OBJExt::LoopDelay(*owner, 1.0f, 3, [&](int i) { calls.push_back({world.time(), i}); });
    StepSeconds(world, 3.5, 0.25f);
    ASSERT_EQ(calls.size(), 3u);
    const std::vector<int> arguments{calls[0].second, calls[1].second, calls[2].second};
    EXPECT_EQ(arguments, (std::vector<int>{2, 1, 0}));
    EXPECT_NEAR(calls[0].first, 1.0, 1e-6);
    EXPECT_NEAR(calls[1].first, 2.0, 1e-6);
    EXPECT_NEAR(calls[2].first, 3.0, 1e-6);
}

TEST_F(Fixture, LoopDelayWithNoCountSchedulesNothing) {
    int calls = 0;
    OBJExt::LoopDelay(*owner, 0.1f, 0, [&](int) { ++calls; });
    // A negative count must act like zero; a loop that merely counted down until it met zero would
    // never stop from -2.
    OBJExt::LoopDelay(*owner, 0.1f, -2, [&](int) { ++calls; });
    StepSeconds(world, 1.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(Fixture, LoopDelayAfterStartsCountingWhenTheFirstDelayHasPassed) {
    std::vector<std::pair<double, int>> calls;
    // The first call comes at 2.0 + 0.5 = 2.5 s, not at 2.0 s: the starting delay is added before
    // the first loop delay. The arguments run from count - 1 down to 0, here 1 and then 0.
    OBJExt::LoopDelayAfter(*owner, 2.0f, 0.5f, 2, [&](int i) { calls.push_back({world.time(), i}); });
    StepSeconds(world, 4.0, 0.25f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(calls[0].first, 2.5, 1e-6);
    EXPECT_EQ(calls[0].second, 1);
    EXPECT_NEAR(calls[1].first, 3.0, 1e-6);
    EXPECT_EQ(calls[1].second, 0);
}

TEST_F(Fixture, MoveOverSecondsWithZeroSecondsEndsAtItsFirstStep) {
    auto* moved = world.CreateGameObject("moved");
    moved->transform().SetPosition({1, 2, 3});
    bool done = false;
    owner->StartRoutine(GameObjExt::MoveOverSeconds(*moved, {4, 5, 6}, 0, [&] { done = true; }));
    // No tick happens before this check, so StartRoutine must run the routine's first step at
    // once, and a zero duration must finish there without dividing by it.
    EXPECT_TRUE(done);
    EXPECT_EQ(moved->transform().position(), Vector3(4, 5, 6));
}

TEST_F(Fixture, MoveOverSecondsStartsAtStartAndEndsExactlyAtEnd) {
    auto* moved = world.CreateGameObject("moved");
    int doneCalls = 0;
    owner->StartRoutine(GameObjExt::MoveOverSeconds(*moved, {10, 0, 0}, 1.0f, [&] { ++doneCalls; }));
    EXPECT_EQ(moved->transform().position(), Vector3(0, 0, 0));
    world.Tick(0.5f);  // 25 physics steps of 0.02 s
    // The speed is 10 units a second, or 0.2 per physics step, so the tolerance of 0.25 allows for
    // being about one step early or late.
    EXPECT_NEAR(moved->transform().position().x, 5.0f, 0.25f);
    EXPECT_EQ(doneCalls, 0);
    StepSeconds(world, 0.6, 0.02f);
    // The comparison is exact, so the last step has to set the end position itself; a sum of small
    // moves could stop slightly off.
    EXPECT_EQ(moved->transform().position(), Vector3(10, 0, 0));
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(Fixture, MoveOverSpeedNeverOvershootsAndReportsArrival) {
    auto* moved = world.CreateGameObject("moved");
    bool done = false;
    owner->StartRoutine(GameObjExt::MoveOverSpeed(*moved, {0, 0, 1}, 2.0f, [&] { done = true; }));
    world.Tick(0.25f);  // moved at the end of this frame by 2 x 0.25 = 0.5
    EXPECT_NEAR(moved->transform().position().z, 0.5f, 1e-5f);
    world.Tick(0.4f);  // 0.8 allowed, 0.5 left
    world.Tick(0.1f);  // at the target now: onDone at the next check
    EXPECT_EQ(moved->transform().position(), Vector3(0, 0, 1));
    EXPECT_TRUE(done);
}

TEST_F(Fixture, MovementEndsQuietlyWhenTheMovedObjectIsDestroyed) {
    auto* moved = world.CreateGameObject("moved");
    bool done = false;
    owner->StartRoutine(GameObjExt::MoveOverSeconds(*moved, {10, 0, 0}, 1.0f, [&] { done = true; }));
    engine::Destroy(moved);
    // Two seconds is twice the movement's length, so a routine that kept running after the loss of
    // its object would have reached its callback by now.
    StepSeconds(world, 2.0);
    EXPECT_FALSE(done);
}

TEST_F(Fixture, RemoveAllChildrenDestroysDirectChildrenAtTheEndOfTheFrame) {
    auto* parent = world.CreateGameObject("parent");
    // References are held instead of raw pointers because they are still queried after the objects
    // are gone, which a raw pointer could not answer.
    engine::Ref<engine::GameObject> a = world.CreateGameObject("a", &parent->transform());
    engine::Ref<engine::GameObject> b = world.CreateGameObject("b", &parent->transform());
    auto* holder = parent->AddComponent<Owner>();
    MonoExt::RemoveAllChildren(*holder);
    EXPECT_TRUE(a);  // still there until the frame ends
    world.Tick(0.01f);
    EXPECT_TRUE(GameObjExt::IsDestroyed(a));
    EXPECT_TRUE(GameObjExt::IsDestroyed(b));
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST(GameObjExtTest, IsDestroyedIsFalseForEmptyAndLiveReferences) {
    engine::World world;
    // A reference that was never set is not the same as one whose object died: only the second
    // counts as destroyed.
    engine::Ref<engine::GameObject> empty;
    engine::Ref<engine::GameObject> live = world.CreateGameObject("live");
    EXPECT_FALSE(GameObjExt::IsDestroyed(empty));
    EXPECT_FALSE(GameObjExt::IsDestroyed(live));
}

TEST(UtilsTest, IsEmail) {
    // Outer spaces are ignored, but a space inside the address, a display name in front or a dot
    // at the end makes it invalid. The dot is refused with and without outer spaces, so trimming
    // must not hide it.
    const std::pair<const char*, bool> cases[] = {
        {"  learner@example.com  ", true},
        {"learner@example.com", true},
        {"learner@example.com.", false},
        {" learner@example.com. ", false},
        {"learner.example.com", false},
        {"", false},
        {"   ", false},
        {"Learner <learner@example.com>", false},
        {"first last@example.com", false},
        {"first.last+tag@mail.example.com", true},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Utils::IsEmail(text), expected) << '"' << text << '"';
}

TEST(UtilsTest, GetUnixTimeCountsWholeSecondsFromTheEpoch) {
    using namespace std::chrono;
    testing_support::ProcessRig rig;
    rig.FixClock(seconds(1));
    EXPECT_EQ(Utils::GetUnixTime(), 1);
    // 1999 ms is cut down to 1 s; rounding would give 2.
    rig.FixClock(milliseconds(1999));
    EXPECT_EQ(Utils::GetUnixTime(), 1);
}
