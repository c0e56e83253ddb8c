/*
 * Drives an Animator as a store of named, typed parameters and checks what it returns and which
 * changes it announces. Each fixture test starts with an animator on an object named Robot and a
 * listener that appends every announced name to a list. No test ticks the world, so setters,
 * triggers and Play must take effect, and notify, within the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

// The list of changes is declared before the world, so it is destroyed after it. The animator's
// listener writes to that list and must not outlive it.
class Animators : public ::testing::Test {
protected:
    void SetUp() override {
        animator = world.CreateGameObject("Robot")->AddComponent<Animator>();
        animator->onParameterChanged.AddListener(this, [this](const std::string& name) { changes.push_back(name); });
    }
    std::vector<std::string> changes;
    World world;
    Animator* animator = nullptr;
};

TEST_F(Animators, ATriggerStaysSetUntilConsumedOnce) {
    EXPECT_FALSE(animator->GetTrigger("Pickup"));
    animator->SetTrigger("Pickup");
    animator->SetTrigger("Pickup");  // set twice before anyone looked: still one firing
    EXPECT_TRUE(animator->GetTrigger("Pickup"));  // looking does not consume
    EXPECT_TRUE(animator->ConsumeTrigger("Pickup"));
    EXPECT_FALSE(animator->ConsumeTrigger("Pickup"));
    EXPECT_FALSE(animator->GetTrigger("Pickup"));
}

TEST_F(Animators, ResetTriggerCancelsAPendingTrigger) {
    animator->SetTrigger("Die");
    animator->ResetTrigger("Die");
    EXPECT_FALSE(animator->ConsumeTrigger("Die"));
}

TEST_F(Animators, ValuesReadBackByTypeAndUnknownNamesReadAsDefaults) {
    animator->SetBool("isMoving", true);
    animator->SetFloat("Move", 0.75f);
    animator->SetInteger("Level", 3);
    EXPECT_TRUE(animator->GetBool("isMoving"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Move"), 0.75f);
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    EXPECT_FALSE(animator->GetBool("Wave"));
    // Reading under the wrong type gives that type's default: the true stored here is not
    // converted to 1.
    EXPECT_EQ(animator->GetFloat("isMoving"), 0);  // a bool read as a float
    EXPECT_FALSE(animator->HasParameter("Wave"));
}

TEST_F(Animators, SettingAParameterAsAnotherTypeIsLoggedAndIgnored) {
    LogCapture log;
    // The first set creates the parameter and fixes its type. The later SetBool changes nothing
    // and leaves a warning naming the object, the parameter and both types.
    animator->SetFloat("isCarrying", 1);
    animator->SetBool("isCarrying", true);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Animator of 'Robot': parameter 'isCarrying' is a Float, not a Bool; the value is ignored"));
    EXPECT_FLOAT_EQ(animator->GetFloat("isCarrying"), 1);
    EXPECT_FALSE(animator->GetBool("isCarrying"));
}

TEST_F(Animators, ListenersHearChangesNotRepeats) {
    animator->SetBool("isMoving", true);
    animator->SetBool("isMoving", true);
    animator->SetFloat("Move", 0.5f);
    animator->SetFloat("Move", 0.5f);
    animator->SetTrigger("Celebration");
    animator->ConsumeTrigger("Celebration");
    animator->ResetTrigger("Celebration");  // already clear: nothing to hear
    // Setting a trigger and consuming it are each a change, hence Celebration twice. The repeated
    // SetBool and SetFloat calls, and the reset of a clear trigger, add nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"isMoving", "Move", "Celebration", "Celebration"}));
}

TEST_F(Animators, AListenerMaySetNewParametersWhileHearingAChange) {
    // Setting p0 makes this listener add 49 more parameters while the first notification is still
    // running, so the animator must not rely on references into its list across the call. The
    // nested calls come back here too, and the name check stops them from recursing further.
    animator->onParameterChanged.AddListener(&world, [this](const std::string& name) {
        if (name == "p0")
            for (int i = 1; i < 50; ++i) animator->SetBool("p" + std::to_string(i), true);  // grows the list
    });
    animator->SetBool("p0", true);
    EXPECT_EQ(changes.front(), "p0");
    // One announcement for p0 and one for each of p1 to p49.
    EXPECT_EQ(changes.size(), 50u);
}

TEST_F(Animators, PlayNamesTheStateShown) {
    std::string shown;
    animator->onStateChanged.AddListener(this, [&](const std::string& state) { shown = state; });
    animator->Play("In");
    EXPECT_EQ(animator->currentState, "In");
    EXPECT_EQ(shown, "In");
}

TEST(AnimatorHash, NamesHaveStableDistinctNumbers) {
    EXPECT_EQ(Animator::StringToHash("Pickup"), Animator::StringToHash("Pickup"));
    EXPECT_NE(Animator::StringToHash("Pickup"), Animator::StringToHash("pickup"));
    // The literal is larger than a 32-bit int can hold, so the cast turns it into the negative
    // number with the same bits, -2128831035.
    EXPECT_EQ(Animator::StringToHash(""), int(2166136261u));
}

}  // namespace
