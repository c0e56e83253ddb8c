// A view's state message: each observed component's values as one counted group, read back by
// the matching component of the other copy.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/log/LogCapture.h"
#include "engine/netsync/NetworkAnimator.h"
#include "engine/netsync/NetworkTransform.h"
#include "engine/netsync/NetworkView.h"
#include "engine/netsync/StateReader.h"
#include "engine/netsync/StateWriter.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

// Streams a single value. The read flag is set only when a vector really came out, so a test can
// tell "read the same value" from "nothing read".
struct Facing : Behaviour, NetworkObservable {
    Vector3 forward{0, 0, 1};
    bool read = false;
    void WriteState(StateWriter& out) override { out.Write(forward); }
    void ReadState(StateReader& in) override {
        if (auto v = in.Read<Vector3>()) forward = *v, read = true;
    }
};

// Streams two values, so reading must follow the order of writing. Each read stands alone: if the
// second one fails, the level from the first is kept.
struct Energy : Behaviour, NetworkObservable {
    float level = 1;
    bool charging = false;
    void WriteState(StateWriter& out) override {
        out.Write(level);
        out.Write(charging);
    }
    void ReadState(StateReader& in) override {
        if (auto v = in.Read<float>()) level = *v;
        if (auto v = in.Read<bool>()) charging = *v;
    }
};

class NetworkViewStateTest : public ::testing::Test {
protected:
    NetworkViewStateTest() { Debug::SetEchoToStderr(false); }
    ~NetworkViewStateTest() override { Debug::SetEchoToStderr(true); }

    // An object with a view and the given observables, as a template's copy would be.
    template <typename... T>
    GameObject* Copy(const std::string& name) {
        GameObject* object = world.CreateGameObject(name);
        // The view is added first but wakes only at EndBatch, when the observables are on the
        // object and it can find them.
        world.BeginBatch();
        object->AddComponent<NetworkView>();
        (object->AddComponent<T>(), ...);
        world.EndBatch();
        return object;
    }
    // Wraps the view's state as if actor 2 had sent it for view 2001. The tests hand it straight
    // to the receiving view, so no session has to look up that id.
    StateReceived Received(NetworkView& from) { return {2, 2001, from.WriteState()}; }

    LogCapture log;
    World world;
};

}  // namespace

TEST_F(NetworkViewStateTest, EachComponentReadsWhatItsCounterpartWrote) {
    GameObject* owner = Copy<Facing, Energy>("Owner");
    GameObject* remote = Copy<Facing, Energy>("Remote");
    owner->GetComponent<Facing>()->forward = Vector3(1, 0, 0);
    owner->GetComponent<Energy>()->level = 0.25f;
    owner->GetComponent<Energy>()->charging = true;

    const StateReceived state = Received(*owner->GetComponent<NetworkView>());
    // Each group starts with its size: 1, then the vector from Facing; 2, then the level and the
    // flag from Energy. The groups carry no component names, so both copies must observe their
    // components in the same order.
    EXPECT_EQ(state.values, (std::vector<NetValue>{NetValue(1), NetValue(Vector3(1, 0, 0)), NetValue(2), NetValue(0.25f),
                                                   NetValue(true)}));
    remote->GetComponent<NetworkView>()->ReadState(state);
    EXPECT_EQ(remote->GetComponent<Facing>()->forward, Vector3(1, 0, 0));
    EXPECT_EQ(remote->GetComponent<Energy>()->level, 0.25f);
    EXPECT_TRUE(remote->GetComponent<Energy>()->charging);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NetworkViewStateTest, AnObservedComponentAddedOnOneSideOnlyDisturbsNothingBeforeIt) {
    GameObject* owner = Copy<Facing>("Owner");
    GameObject* remote = Copy<Facing>("Remote");
    // The owner streams one more component (its animator sync), which the remote copy lacks.
    Energy* extra = owner->AddComponent<Energy>();
    // The second call is deliberate: observing a component twice must not stream its group twice,
    // which would shift the groups after it.
    owner->GetComponent<NetworkView>()->AddObserved(*extra);
    owner->GetComponent<NetworkView>()->AddObserved(*extra);
    EXPECT_EQ(owner->GetComponent<NetworkView>()->ObservedCount(), 2u) << "added once";
    owner->GetComponent<Facing>()->forward = Vector3(0, 0, -1);

    // The message holds Facing's group and then Energy's. The remote copy reads the one group it
    // has a component for and leaves the rest, without logging it as damage.
    remote->GetComponent<NetworkView>()->ReadState(Received(*owner->GetComponent<NetworkView>()));
    EXPECT_EQ(remote->GetComponent<Facing>()->forward, Vector3(0, 0, -1));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NetworkViewStateTest, DamagedOrMistypedStateIsLoggedAndSkipped) {
    GameObject* remote = Copy<Facing, Energy>("Remote");
    NetworkView* view = remote->GetComponent<NetworkView>();
    struct Case {
        std::vector<NetValue> values;
        const char* logged;
    };
    // In turn: an int where Facing reads a vector; a group that claims 2 values when only 1
    // follows; a negative size; a size that is not a number; and an empty group for Facing
    // followed by one value for Energy, which takes 0.5 as its level and then finds nothing left
    // for its flag.
    const std::vector<Case> cases = {
        {{NetValue(1), NetValue(7)}, "component 1: state value 1 has type int where vector3 was expected; skipped"},
        {{NetValue(2), NetValue(Vector3(1, 1, 1))}, "damaged state from actor 2 (group 1 of 2 values)"},
        {{NetValue(-1)}, "damaged state"},
        {{NetValue("x")}, "damaged state"},
        {{NetValue(0), NetValue(1), NetValue(0.5f)}, "component 2: read past the 1 state values it was sent"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because several share the words "damaged state" and an earlier
        // message would satisfy a later check.
        log.Clear();
        view->ReadState({2, 2001, c.values});
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
    // Holds across all the cases: neither a value of the wrong type nor a damaged group may count
    // as a read.
    EXPECT_FALSE(remote->GetComponent<Facing>()->read);
    EXPECT_EQ(remote->GetComponent<Energy>()->level, 0.5f) << "the last case's good value was read";
}

TEST_F(NetworkViewStateTest, ATransformSnapsToItsFirstPoseThenGlidesUnlessItJumps) {
    GameObject* owner = Copy<NetworkTransform>("Owner");
    GameObject* remote = Copy<NetworkTransform>("Remote");
    NetworkView* ownerView = owner->GetComponent<NetworkView>();
    NetworkView* remoteView = remote->GetComponent<NetworkView>();

    owner->transform().SetPosition(Vector3(2, 0, 0));
    remoteView->ReadState(Received(*ownerView));
    EXPECT_EQ(remote->transform().position(), Vector3(2, 0, 0)) << "the first pose is taken at once";

    owner->transform().SetPosition(Vector3(3, 0, 0));
    remoteView->ReadState(Received(*ownerView));
    // Receiving a nearby pose only sets the target; the object moves when the world ticks.
    EXPECT_EQ(remote->transform().position(), Vector3(2, 0, 0));
    world.Tick(1.0f / 60);
    const float x = remote->transform().position().x;
    EXPECT_GT(x, 2.0f);
    EXPECT_LT(x, 3.0f);
    // Two seconds of ticks, enough for the glide to come within a thousandth of the target.
    for (int i = 0; i < 120; ++i) world.Tick(1.0f / 60);
    EXPECT_NEAR(remote->transform().position().x, 3.0f, 1e-3f);

    // A move of 27 units, against the 1 unit that was smoothed above.
    owner->transform().SetPosition(Vector3(30, 0, 0));
    remoteView->ReadState(Received(*ownerView));
    EXPECT_EQ(remote->transform().position(), Vector3(30, 0, 0)) << "a jump beyond teleportDistance is taken at once";
}

TEST_F(NetworkViewStateTest, AnimatorParametersTravelByNameWhateverTheirOrder) {
    GameObject* owner = Copy<Animator, NetworkAnimator>("Owner");
    GameObject* remote = Copy<Animator, NetworkAnimator>("Remote");
    Animator* mine = owner->GetComponent<Animator>();
    Animator* theirs = remote->GetComponent<Animator>();
    mine->SetBool("isMoving", true);
    mine->SetFloat("speed", 0.75f);
    mine->SetInteger("tool", 3);
    mine->SetTrigger("Pickup");
    mine->Play("Walk");
    // The other copy met these parameters in another order, and has one the owner lacks.
    theirs->SetInteger("tool", 0);
    theirs->SetBool("isMoving", false);
    theirs->SetFloat("speed", 0);
    theirs->SetBool("isFlying", true);
    // Setting and then resetting makes the trigger known to this copy but leaves it unset, so
    // finding it set later proves that it came from the owner.
    theirs->SetTrigger("Pickup");
    theirs->ResetTrigger("Pickup");

    remote->GetComponent<NetworkView>()->ReadState(Received(*owner->GetComponent<NetworkView>()));
    EXPECT_TRUE(theirs->GetBool("isMoving"));
    EXPECT_EQ(theirs->GetFloat("speed"), 0.75f);
    EXPECT_EQ(theirs->GetInteger("tool"), 3);
    EXPECT_TRUE(theirs->GetTrigger("Pickup"));
    EXPECT_TRUE(theirs->GetBool("isFlying")) << "not streamed, not touched";
    EXPECT_EQ(theirs->currentState, "Walk");
}

TEST_F(NetworkViewStateTest, DamagedAnimatorBytesStopAtTheDamage) {
    Animator animator;
    animator.SetFloat("speed", 0);
    animator.SetBool("isMoving", false);
    Animator source;
    source.SetFloat("speed", 2);
    source.SetBool("isMoving", true);
    const std::vector<std::uint8_t> good = NetworkAnimator::PackParameters(source);

    // The last byte belongs to the isMoving entry, so speed is still whole. Unpacking applies
    // entries as it goes and stops at the bad one: speed becomes 2 and isMoving stays false, with
    // no rollback.
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 1);
    EXPECT_FALSE(NetworkAnimator::UnpackParameters(cut, animator));
    EXPECT_EQ(animator.GetFloat("speed"), 2.0f) << "the entry before the damage is applied";
    EXPECT_FALSE(animator.GetBool("isMoving"));

    std::vector<std::uint8_t> badType = good;
    badType[4] = 77;
    EXPECT_FALSE(NetworkAnimator::UnpackParameters(badType, animator));
    std::vector<std::uint8_t> badBool = good;
    // The last byte is the bool's value. Only 0 and 1 are valid, so 2 is refused and not taken as
    // true.
    badBool.back() = 2;
    EXPECT_FALSE(NetworkAnimator::UnpackParameters(badBool, animator));
    // Failed attempts leave the animator usable: the undamaged bytes still apply in full
    // afterwards.
    EXPECT_TRUE(NetworkAnimator::UnpackParameters(good, animator));
    EXPECT_TRUE(animator.GetBool("isMoving"));
}
