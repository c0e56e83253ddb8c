// The two tiers of failure: a broken invariant is an assertion that goes to a redirectable
// handler; a behaviour that throws is one log line and the frame goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Assert.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "support/Frames.h"

using namespace engine;

namespace {

struct Thing : Behaviour {
    int value = 7;
};

// What a test's handler saw; the handler throws so that the code does not run on past it.
struct SeenFailure {
    std::string condition, message, file;
    int line = 0;
};
// The handler is installed as a plain function pointer and can carry no state of its own, so it
// reaches the record through this shared list.
std::vector<SeenFailure>& Seen() {
    static std::vector<SeenFailure> seen;
    return seen;
}
struct AssertionThrown : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Records first and throws second: where the engine itself catches the throw, as it does around a
// behaviour's Update, the record is what the test has left to look at.
void RecordAndThrow(const AssertFailure& failure) {
    Seen().push_back({std::string(failure.condition), std::string(failure.message), std::string(failure.file), failure.line});
    throw AssertionThrown(AssertLine(failure));
}

class AssertTest : public testing::Test {
protected:
    // The list outlives a single test, so it is emptied here; otherwise the checks for exactly one
    // failure would count those of earlier tests.
    AssertTest() {
        Debug::SetEchoToStderr(false);
        Seen().clear();
    }
    AssertHandlerScope handler{&RecordAndThrow};
};

TEST_F(AssertTest, BrokenInvariantsReachTheInstalledHandlerWithTheirPlace) {
    World world;
    Ref<Thing> none;
    // The Ref is taken while the component lives. Destroy only asks for the destruction, so the
    // Tick below is needed before the Ref counts as destroyed.
    Ref<Thing> destroyed = world.CreateGameObject("gone")->AddComponent<Thing>();
    world.Destroy(&destroyed->gameObject());
    world.Tick(testing_support::kFrame);

    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* file;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"-> on an empty Ref", [&] { (void)none->value; }, "Ref.h",
         "a Ref is dereferenced while it is null or its object is destroyed"},
        {"* on a destroyed Ref", [&] { (void)(*destroyed).value; }, "Ref.h",
         "a Ref is dereferenced while it is null or its object is destroyed"},
        {"a batch closed twice", [&] { world.EndBatch(); }, "World.cpp", "EndBatch without a BeginBatch"},
    };
    // The cases share one world and one list, so the list is cleared per case to tie the single
    // record to the case at hand.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seen().clear();
        EXPECT_THROW(c.breakIt(), AssertionThrown);
        ASSERT_EQ(Seen().size(), 1u);
        // Only the end of the path is compared, since what stands before the file name depends on
        // the build.
        EXPECT_THAT(Seen()[0].file, testing::EndsWith(c.file));
        EXPECT_GT(Seen()[0].line, 0);
        EXPECT_EQ(Seen()[0].message, c.message);
    }
}

TEST_F(AssertTest, NoWorldIsABrokenInvariant) {
    EXPECT_THROW(World::Current(), AssertionThrown);
    ASSERT_EQ(Seen().size(), 1u);
    EXPECT_EQ(Seen()[0].condition, "g_current");
    EXPECT_EQ(Seen()[0].message, "no world exists: create an engine::World first");
}

struct Reentrant : Behaviour {
    void Update() override { gameObject().world().Tick(testing_support::kFrame); }
};

// The outer Tick runs Update, which calls Tick again; that inner call fails its check and the
// handler throws through Update. The outer frame catches this and finishes, so one Tick counts as
// one frame, not two. The second Tick is accepted: the refused call leaves no mark that a frame is
// still running.
TEST_F(AssertTest, AFrameInsideAFrameOfTheSameWorldIsABrokenInvariant) {
    World world;
    world.CreateGameObject("loop")->AddComponent<Reentrant>();
    world.Tick(testing_support::kFrame);  // the handler's throw ends that Update, as any throw would
    ASSERT_EQ(Seen().size(), 1u);
    EXPECT_EQ(Seen()[0].message, "Tick called from inside a frame of the same world");
    EXPECT_EQ(world.frameCount(), 1u);
    world.Tick(testing_support::kFrame);  // the next frame runs
    EXPECT_EQ(world.frameCount(), 2u);
}

TEST_F(AssertTest, ALiveRefDereferencesWithoutTheHandler) {
    World world;
    Ref<Thing> thing = world.CreateGameObject("here")->AddComponent<Thing>();
    EXPECT_EQ(thing->value, 7);
    EXPECT_EQ((*thing).value, 7);
    EXPECT_TRUE(Seen().empty());
}

// A plain TEST without the fixture, so the default handler is in place. The abort happens in a
// child process, which the threadsafe style starts by running the test binary afresh, and the
// pattern is matched against what the child writes to stderr.
TEST(AssertDeathTest, TheDefaultHandlerAbortsWithTheFailureLine) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    Ref<Thing> none;
    EXPECT_DEATH(
        (void)none->value,
        "Assertion failed at .*Ref\\.h:[0-9]+: object \\(a Ref is dereferenced while it is null or its object is destroyed\\)");
}

// --- a behaviour that throws ----------------------------------------------------------------

struct Counter : Behaviour {
    int updates = 0, lateUpdates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

struct Thrower : Behaviour {
    int calls = 0;
    bool throwStd = true;
    void Update() override {
        ++calls;
        if (throwStd) throw std::runtime_error("the door has no hinge");
        // An int is no std::exception, so it has no what() to log and passes by a handler written
        // for std::exception.
        throw 42;
    }
};

struct ThrowingStart : Behaviour {
    int updates = 0;
    void Start() override { throw std::logic_error("no target"); }
    void Update() override { ++updates; }
};

class ThrowingBehaviourTest : public testing::Test {
protected:
    ThrowingBehaviourTest() { Debug::SetEchoToStderr(false); }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level == LogLevel::Error) out.push_back(line.text);
        return out;
    }
    // Declared before the world, so the capture is in place before the world is built and still
    // there while the world is taken down.
    LogCapture log;
    World world;
};

TEST_F(ThrowingBehaviourTest, AThrowingUpdateIsLoggedOnceAndEveryoneElseGoesOn) {
    // Counters are created before and after the throwers, so a throw that cut the frame short
    // would show in the later one, or in the lateUpdates of both.
    auto* before = world.CreateGameObject("Before")->AddComponent<Counter>();
    auto* thrower = world.CreateGameObject("Door")->AddComponent<Thrower>();
    auto* other = world.CreateGameObject("Other")->AddComponent<Thrower>();
    other->throwStd = false;
    auto* after = world.CreateGameObject("After")->AddComponent<Counter>();

    testing_support::StepFrames(world, 3);

    EXPECT_EQ(thrower->calls, 3);  // it is still called: the next throw may not come
    EXPECT_EQ(other->calls, 3);
    for (Counter* counter : {before, after}) {
        EXPECT_EQ(counter->updates, 3);
        EXPECT_EQ(counter->lateUpdates, 3);
    }
    // Three frames with two throwers make six throws but two lines. Both throwers are of one type
    // and fail in the same method, so the limit of one line holds per behaviour and not per type.
    EXPECT_THAT(Errors(),
                testing::ElementsAre("Update of 'Door' threw: the door has no hinge; the frame goes on, and later throws of it "
                                     "are not logged",
                                     "Update of 'Other' threw: an exception that is not a std::exception; the frame goes on, "
                                     "and later throws of it are not logged"));
    EXPECT_EQ(world.frameCount(), 3u);
}

struct Spawner : Behaviour {
    int spawned = 0;
    void Start() override {
        InvokeRepeating(
            "Spawn",
            [this] {
                if (++spawned % 2 == 1) throw std::runtime_error("no spawn point");
            },
            0, 0.01f);
    }
};

TEST_F(ThrowingBehaviourTest, AThrowingInvocationIsLoggedOnceAndKeepsItsSchedule) {
    auto* spawner = world.CreateGameObject("Nest")->AddComponent<Spawner>();
    testing_support::StepFrames(world, 4);
    // Four frames of 1/60 s last about 0.067 s, room for six intervals of 0.01 s, yet four calls
    // are expected: a repeating call runs at most once per frame. Calls 1 and 3 throw and share
    // one log line.
    EXPECT_EQ(spawner->spawned, 4);
    EXPECT_THAT(Errors(), testing::ElementsAre("Invoke 'Spawn' of 'Nest' threw: no spawn point; the frame goes on, and later "
                                               "throws of it are not logged"));
}

TEST_F(ThrowingBehaviourTest, AThrowingStartStillLetsItUpdate) {
    auto* starter = world.CreateGameObject("Rover")->AddComponent<ThrowingStart>();
    testing_support::StepFrames(world, 2);
    // Start fails in the first frame, and Update is still called in that same frame: two frames,
    // two updates.
    EXPECT_EQ(starter->updates, 2);
    EXPECT_THAT(Errors(), testing::ElementsAre("Start of 'Rover' threw: no target; the frame goes on, and later throws of it are "
                                               "not logged"));
}

}  // namespace
