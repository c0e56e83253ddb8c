/*
 * Checks the order in which a world calls its behaviours, modules and routines. Recorder
 * components and a probe module append a line per call to one shared list, g_calls, which is
 * compared with the exact sequence expected. The list outlives the tests, so a test that reads it
 * empties it first, and often again after the setup so that only the calls of interest remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "support/Frames.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

struct Recorder : Behaviour {
    std::string tag;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

struct Quiet : Behaviour {};

struct PhysicsProbe : WorldModule {
    void Poll(World&) override { g_calls.push_back("poll"); }
    void PhysicsStep(World&, float) override { g_calls.push_back("physics"); }
    void Render(World&) override { g_calls.push_back("render"); }
};

// Waits for a fixed step, the end of the frame and the next frame in turn, so the lines it leaves
// show where in a frame each kind of wait is resumed.
Routine Phases() {
    co_await NextFixedStep();
    g_calls.push_back("routine.fixed");
    co_await EndOfFrame();
    g_calls.push_back("routine.endOfFrame");
    co_await NextFrame();
    g_calls.push_back("routine.nextFrame");
}

Recorder* MakeRecorder(World& world, const std::string& tag) {
    auto* r = world.CreateGameObject(tag)->AddComponent<Recorder>();
    r->tag = tag;
    return r;
}
}  // namespace

TEST(FrameOrder, OneFrameRunsEveryStepInOrder) {
    World world;
    PhysicsProbe probe;
    // The world is given the probe's address. The probe is declared after the world and so is
    // destroyed first, hence the RemoveModule at the end of the test.
    world.AddModule(&probe);
    g_calls.clear();
    Recorder* a = MakeRecorder(world, "a");  // Awake/OnEnable of a code-made component run at once
    EXPECT_EQ(g_calls, (std::vector<std::string>{".Awake", ".OnEnable"}));  // tag is set after AddComponent
    g_calls.clear();
    a->StartRoutine(Phases());
    world.Tick(0.02f);  // exactly one fixed step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "poll", "a.FixedUpdate", "physics", "routine.fixed", "a.Update",
                                                 "a.LateUpdate", "render", "routine.endOfFrame"}));
    g_calls.clear();
    // Without a fixed step there is no physics call either. The routine, which asked for the next
    // frame at the end of the last one, resumes between Update and LateUpdate.
    world.Tick(0.01f);  // no fixed step in this frame
    EXPECT_EQ(g_calls, (std::vector<std::string>{"poll", "a.Update", "routine.nextFrame", "a.LateUpdate", "render"}));
    world.RemoveModule(&probe);
}

TEST(FrameOrder, FixedStepsFollowGameTimeExactly) {
    World world;
    struct Counter : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* c = world.CreateGameObject("c")->AddComponent<Counter>();
    testing_support::StepFrames(world, 60);  // one second at 60 frames per second
    // A step is 1/50 s and a frame 1/60 s, so ten of the 60 frames run no step. Game time that
    // came out a rounding error short of one second would give 49.
    EXPECT_EQ(c->steps, 50);
    EXPECT_NEAR(world.time(), 1.0, 1e-5);
    EXPECT_EQ(world.frameCount(), 60u);
}

TEST(FrameOrder, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    World world;
    Recorder* parent = MakeRecorder(world, "parent");
    auto* childObject = world.CreateGameObject("child", &parent->transform());
    auto* child = childObject->AddComponent<Recorder>();
    child->tag = "child";
    // Uses up the first frame, whose Start calls would otherwise stand in the list below.
    world.Tick(0.001f);
    g_calls.clear();

    struct Killer : Behaviour {
        GameObject* victim = nullptr;
        void Update() override {
            World::Current().Destroy(victim);
            g_calls.push_back(victim->name + " still here");
        }
    };
    auto* killer = world.CreateGameObject("killer")->AddComponent<Killer>();
    killer->victim = &parent->gameObject();
    Ref<Recorder> parentRef = parent, childRef = child;
    world.Tick(0.001f);  // too short for a fixed step
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(parentRef.IsDestroyed());
    // The doomed objects still get their LateUpdate. Then the child goes first, OnDisable before
    // OnDestroy, although only its parent was handed to Destroy.
    std::vector<std::string> expected{"parent.Update", "child.Update", "parent still here", "parent.LateUpdate", "child.LateUpdate",
                                      "child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(world.ActiveScene().objects().size(), 1u);  // only the killer is left
}

TEST(FrameOrder, BehavioursWithoutFrameMethodsAreNotTicked) {
    EXPECT_FALSE(GameObject::TicksOf<Quiet>().update);
    EXPECT_TRUE(GameObject::TicksOf<Recorder>().update);
    EXPECT_TRUE(GameObject::TicksOf<Recorder>().fixedUpdate);
}

TEST(FrameOrder, InactiveObjectIsWokenWhenFirstActivated) {
    World world;
    auto* go = world.CreateGameObject("late");
    go->SetActive(false);
    g_calls.clear();
    // On an inactive object even Awake is held back, so the tag is set in time to show in the
    // Awake line below, unlike in MakeRecorder.
    auto* r = go->AddComponent<Recorder>();
    r->tag = "late";
    world.Tick(1.0f / 60);
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    world.Tick(0.001f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
    g_calls.clear();
    go->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.OnDisable"}));
}

// Disabled before its first frame, the behaviour has had Awake and OnEnable but no Start. Start is
// put off, not lost: it comes in the first frame after enabling, ahead of Update, while Awake is
// not repeated.
TEST(FrameOrder, DisabledBehaviourSkipsUpdateAndStartUntilEnabled) {
    World world;
    g_calls.clear();
    Recorder* r = MakeRecorder(world, "r");
    r->SetEnabled(false);
    world.Tick(0.001f);
    r->SetEnabled(true);
    world.Tick(0.001f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{".Awake", ".OnEnable", "r.OnDisable", "r.OnEnable", "r.Start", "r.Update",
                                                 "r.LateUpdate"}));
}

TEST(FrameOrder, ShutdownQuitsThenDestroysEverything) {
    g_calls.clear();
    {
        World world;
        MakeRecorder(world, "x");
        world.Tick(0.001f);
        g_calls.clear();
        // No Tick follows: Shutdown itself destroys the objects, before the world goes out of
        // scope.
        world.Shutdown();
        EXPECT_EQ(g_calls, (std::vector<std::string>{"x.OnDisable", "x.OnDestroy"}));
        EXPECT_TRUE(world.ActiveScene().objects().empty());
    }
}
