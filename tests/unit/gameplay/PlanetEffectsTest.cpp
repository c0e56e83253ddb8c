// The planet's small markers and effects: a station's indicator per status, the pulsing alert
// and the trigger reporter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/AlertFlash.h"
#include "gameplay/Arrow.h"
#include "gameplay/LidPose.h"
#include "gameplay/PlanetIndicator.h"
#include "localization/LocalizationManager.h"
#include "support/Frames.h"
#include "support/ProcessRig.h"

namespace {

using Managers::PlanetStatus;

// The members are built in the order they are declared and destroyed in reverse, so the rig is in
// place before the world exists and is released after it. Keep that order when adding members that
// use the world.
class PlanetEffectsTest : public ::testing::Test {
protected:
    void SetUp() override { rig.UseResourcesFolder(MARVOLT_SOURCE_ASSETS); }
    // Without a parent the object is created at the root of the world; with one, it is created
    // directly below that parent's transform.
    engine::Image* ImageOn(const char* name, engine::GameObject* parent = nullptr) {
        return world.CreateGameObject(name, parent ? &parent->transform() : nullptr)->AddComponent<engine::Image>();
    }
    void Frames(int n) { testing_support::StepFrames(world, n); }

    testing_support::ProcessRig rig;
    engine::World world;
    engine::LogCapture log;
};

TEST_F(PlanetEffectsTest, AStationIndicatorShowsItsStatusPictureTextAndGreying) {
    // The expected texts are read back through this manager's instance, so it has to exist before
    // the cases run.
    world.CreateGameObject("Localization")->AddComponent<Managers::LocalizationManager>();
    engine::GameObject* entry = world.CreateGameObject("Water");
    auto* indicator = entry->AddComponent<Gameplay::PlanetIndicator>();
    indicator->circleImage = ImageOn("Circle", entry);
    indicator->iconImage = ImageOn("Icon", entry);
    indicator->statusImage = ImageOn("Status", entry);
    indicator->statusText = world.CreateGameObject("Text", &entry->transform())->AddComponent<engine::Text>();
    indicator->progressingIcon = "progressing.png";
    indicator->healthyIcon = "healthy.png";
    indicator->brokenIcon = "broken.png";
    indicator->unavailableIcon = "unavailable.png";
    Frames(1);
    auto* texts = Managers::LocalizationManager::instance.Get();
    ASSERT_NE(texts, nullptr);
    const struct {
        PlanetStatus status;
        bool pictureShown;
        const char* picture;  // after the status was set (an unavailable one keeps the last)
        const char* key;
        float opacity;
    } cases[] = {
        {PlanetStatus::Progressing, true, "progressing.png", "station_status_progressing", 1},
        {PlanetStatus::Unavailable, false, "progressing.png", "station_status_missing", 0.4f},
        {PlanetStatus::Healthy, true, "healthy.png", "station_status_complete", 1},
        {PlanetStatus::Broken, true, "broken.png", "station_status_broken", 1},
    };
    // The cases share one indicator and run in order. Unavailable comes right after Progressing,
    // so its expected sprite is still progressing.png, merely hidden; moved behind Healthy it
    // would have to expect healthy.png.
    for (const auto& c : cases) {
        indicator->SetStatus(c.status);
        const std::string expected = texts->GetLocalizedTextValue(c.key, "");
        // Without this check a key that has no text could go unnoticed, because an indicator
        // showing nothing would match it.
        EXPECT_FALSE(expected.empty()) << c.key;
        EXPECT_EQ(indicator->statusText->text, expected) << c.key;
        EXPECT_EQ(indicator->statusImage->gameObject().activeSelf(), c.pictureShown) << c.key;
        EXPECT_EQ(indicator->statusImage->sprite, c.picture) << c.key;
        // The extra parentheses keep the preprocessor from splitting the braced colour at its
        // commas into several macro arguments.
        EXPECT_EQ(indicator->circleImage->color, (engine::Color{1, 1, 1, c.opacity})) << c.key;
        EXPECT_EQ(indicator->iconImage->color, (engine::Color{1, 1, 1, c.opacity})) << c.key;
    }
}

TEST_F(PlanetEffectsTest, TheAlertPulsesBetweenHalfAndFullOpacityWhileEnabled) {
    engine::Image* image = ImageOn("BatteryAlert");
    auto* flash = image->gameObject().AddComponent<Gameplay::AlertFlash>();
    Frames(1);
    // One frame of rising already adds 2.5 / 60, about 0.042, so the tolerance of 0.05 accepts a
    // pulse that has just left a half.
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
    // Up at 2.5 a second: full after a fifth of a second, held 0.4 s, down at 1 a second.
    std::vector<float> seen;
    // Three seconds cover two full rounds of 90 frames each, so both the lowest and the highest
    // point are sampled.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Frames(1);
        seen.push_back(image->color.a);
    }
    float lowest = 1, highest = 0;
    for (float a : seen) {
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    // Falling at 1 a second moves the opacity by about 0.017 a frame, so the margin of 0.02 allows
    // one frame of overshoot at the bottom. The top gets no such margin: it may not exceed 1.
    EXPECT_GE(lowest, 0.5f - 0.02f);
    EXPECT_GE(highest, 0.97f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_NEAR(seen[15], seen[30], 1e-6f);  // 0.25 s to 0.5 s: holding at the top
    EXPECT_LT(seen[70], seen[50]);           // 0.85 s to 1.2 s: going down
    EXPECT_GT(seen[70], 0.5f);
    // One round lasts 0.2 + 0.4 + 0.5 + 0.4 s: it is at the top again after 1.5 s.
    EXPECT_NEAR(seen[15 + 90], seen[15], 0.05f);

    flash->SetEnabled(false);
    const float stopped = image->color.a;
    // Sixty frames are two thirds of a round, not a whole one, so a pulse that kept running would
    // not be back at the same opacity by chance.
    Frames(60);
    EXPECT_EQ(image->color.a, stopped);
    flash->SetEnabled(true);  // enabled again: it starts over at half
    Frames(1);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
}

TEST_F(PlanetEffectsTest, TheTriggerReporterHandsEnteringAndLeavingCollidersToItsCallbacks) {
    engine::GameObject* marker = world.CreateGameObject("Arrow");
    auto* volume = marker->AddComponent<engine::BoxCollider>();
    // A size of 2 reaches one unit to each side of the marker's centre. The drone therefore starts
    // well outside at x = 10 and is fully inside once it is moved to the origin.
    volume->isTrigger = true;
    volume->size = {2, 2, 2};
    auto* arrow = marker->AddComponent<Gameplay::Arrow>();
    std::vector<std::string> calls;
    arrow->TriggerEnter = [&](engine::Collider& c) { calls.push_back("enter " + c.gameObject().name); };
    arrow->TriggerExit = [&](engine::Collider& c) { calls.push_back("exit " + c.gameObject().name); };
    engine::GameObject* drone = world.CreateGameObject("Drone");
    drone->tag = "Drone";
    drone->AddComponent<engine::BoxCollider>();
    // With gravity off the drone stays where the test puts it, so entering and leaving come only
    // from the position changes and not from a fall through the volume.
    drone->AddComponent<engine::Rigidbody>()->useGravity = false;
    drone->transform().SetPosition({10, 0, 0});
    Frames(3);
    drone->transform().SetPosition({0, 0, 0});
    Frames(3);
    drone->transform().SetPosition({10, 0, 0});
    Frames(3);
    // The exact list also shows that nothing is reported while the drone starts outside, and that
    // the three frames spent inside give one entry rather than one per frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter Drone", "exit Drone"}));
    EXPECT_TRUE(log.Contains("Drone"));
}

TEST_F(PlanetEffectsTest, TheLidSwingsOpenWhileItsAnimatorSaysOpenAndShutAfter) {
    // The batch stays open until the pose has been handed its lid, so the box's parts are complete
    // when it ends.
    world.BeginBatch();
    engine::GameObject* box = world.CreateGameObject("LockedBox");
    auto* animator = box->AddComponent<engine::Animator>();
    auto* pose = box->AddComponent<Gameplay::LidPose>();
    pose->lid = world.CreateGameObject("Lid", &box->transform());
    world.EndBatch();
    // The rotation is read anew at each call, so the same lambda serves the shut, moving and open
    // lid.
    const auto lidAngle = [&] { return pose->lid->transform().localRotation(); };
    Frames(30);
    EXPECT_EQ(lidAngle(), engine::Quaternion::identity);
    animator->SetBool("Open", true);
    Frames(15);  // a quarter second: on its way
    // The angle between the two rotations must pass 30 degrees after 15 frames. Together with the
    // check 45 frames later this means the lid swings over time and reaches its full angle within
    // a second.
    EXPECT_GT(engine::Quaternion::Angle(lidAngle(), engine::Quaternion::identity), 30.0f);
    Frames(45);
    EXPECT_LT(engine::Quaternion::Angle(lidAngle(), engine::Quaternion::Euler(pose->openAngle, 0, 0)), 0.01f);
    animator->SetBool("Open", false);
    Frames(60);
    // Shutting gets the same 60 frames as opening and must end at the resting pose, within a
    // hundredth of a degree.
    EXPECT_LT(engine::Quaternion::Angle(lidAngle(), engine::Quaternion::identity), 0.01f);
}

}  // namespace
