// Driving the robot through the HUD's touch areas, and its battery.
#include <gtest/gtest.h>

#include <cmath>

#include "AvatarRig.h"
#include "api/API_Handler.h"
#include "dialogue/DialogueSystem.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Renderable.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace avatar_tests {
namespace {

using engine::Vector2;
using engine::Vector3;

// Two clocks run through these tests: driven distance is expected in kFrame per drawn frame, while
// battery drain, charging and turning are expected in steps of kFixedStep. Mixing them up makes
// the expected numbers wrong.
constexpr float kFixedStep = 0.02f;
constexpr float kFrame = testing_support::kFrame;

class MovementTest : public AvatarRig {
protected:
    void SetUp() override {
        AvatarRig::SetUp();
        MakePlanet();
    }
    // Full deflection is a tenth of the screen height (108 px on 1080).
    Vector2 Press() { return ScreenCentre("Controls/JoystickArea"); }
    // The finger lands first and only moves a frame later, because the stick is measured from
    // where the touch began; landing at the offset would read as no deflection. The press frame
    // comes on top of `frames`, so Drag(offset, 60) runs 61 frames. The finger stays down
    // afterwards, so the robot keeps driving in later frames until Lift.
    void Drag(Vector2 offset, int frames) {
        touch.TouchAt(0, Press());
        Frames(1);
        touch.TouchAt(0, Press() + offset);
        Frames(frames);
    }
    // The extra frame lets the game see the release before the test reads any state.
    void Lift() {
        touch.Lift(0);
        Frames(1);
    }
    // Energy spent in one drawn frame of driving, which counts as one fixed step. With moveSeconds
    // at 100, for example, it is 100 / 100 * 1.125 * 0.02 = 0.0225.
    float MoveDrainPerFrame() const { return 100.0f / mover->moveSeconds * 1.125f * kFixedStep; }
    // The box is a trigger centred on the robot and reaches 2 units each way, so the robot is
    // inside it from the start and is not blocked by it. Tests end the visit by moving the
    // returned station away.
    engine::GameObject* ChargeStationAtTheRobot() {
        engine::GameObject* station = world.CreateGameObject("ChargeStation");
        station->tag = "ChargeStation";
        auto* box = station->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {4, 4, 4};
        station->transform().SetPosition(player->transform().position());
        return station;
    }
};

TEST_F(MovementTest, TheJoystickDrivesAlongTheBodyAtItsSpeedAndBackwardsAtHalf) {
    const struct {
        Vector2 drag;
        float unitsPerSecond;  // along the body's facing
    } cases[] = {
        {{0, 108}, 7.0f},    // full forward
        {{0, 54}, 3.5f},     // half deflection, half speed
        {{0, 300}, 7.0f},    // beyond full deflection the speed stops growing
        {{0, -108}, -3.5f},  // backwards at half speed
        {{108, 0}, 0.0f},    // sideways moves nothing
    };
    for (const auto& c : cases) {
        const Vector3 start = player->transform().position();
        Drag(c.drag, 60);
        const Vector3 moved = player->transform().position() - start;
        // The projection is signed, so driving backwards gives a negative distance. The check
        // after next takes what is left once this part is removed, which catches sideways or
        // vertical drift.
        const float along = Vector3::Dot(moved, Body().forward());
        EXPECT_NEAR(along, c.unitsPerSecond * 60 * kFrame, 0.02f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR((moved - Body().forward() * along).Magnitude(), 0, 1e-3f);
        // The knob follows the stick's vertical deflection only.
        const Vector2 knob =
            HudChild("Controls/VirtualJoystick/JoystickStick")->GetComponent<engine::RectTransform>()->anchoredPosition;
        EXPECT_NEAR(knob.x, 0, 1e-3f);
        // The knob travels at most 100 units: a drag of 54 puts it at 50, and one of 300 is
        // clamped to 100.
        EXPECT_NEAR(knob.y, std::clamp(c.drag.y / 108, -1.0f, 1.0f) * 100, 0.01f);
        Lift();
    }
}

TEST_F(MovementTest, TheJoystickAppearsUnderTheFingerAndTheAnimatorFollowsTheStick) {
    engine::Animator* animator = mover->animator();
    ASSERT_NE(animator, nullptr);
    engine::GameObject* joystick = HudChild("Controls/VirtualJoystick");
    EXPECT_FALSE(joystick->activeSelf());
    Drag({0, 54}, 5);
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_EQ(joystick->GetComponent<engine::RectTransform>()->anchoredPosition, Press());
    EXPECT_TRUE(animator->GetBool("isMoving"));
    // 54 px of the 108 px full deflection is 0.5.
    EXPECT_NEAR(animator->GetFloat("Move"), 0.5f, 1e-4f);
    Lift();
    EXPECT_FALSE(joystick->activeSelf());
    EXPECT_FALSE(animator->GetBool("isMoving"));
    EXPECT_EQ(HudChild("Controls/VirtualJoystick/JoystickStick")->GetComponent<engine::RectTransform>()->anchoredPosition,
              Vector2(0, 0));
}

TEST_F(MovementTest, TheRotatorTurnsTheBodyAndTheRootNever) {
    const Vector2 press = ScreenCentre("Controls/RotatorArea");
    const float width = HudChild("Controls/RotatorArea")->GetComponent<engine::RectTransform>()->rect().width;
    const float yaw = Body().rotation().eulerAngles().y;
    touch.TouchAt(1, press);
    Frames(1);
    // A quarter of the area's width is expected to turn the body at a quarter of rotSpeed.
    touch.TouchAt(1, press + Vector2{width / 4, 0});
    Frames(30);
    touch.Lift(1);
    Frames(1);
    // Adding 360 before the modulo keeps a turn across north positive: from 350 to 10 degrees
    // gives -340 + 360 = 20.
    const float turned = std::fmod(Body().rotation().eulerAngles().y - yaw + 360.0f, 360.0f);
    // One fixed step of turning per drawn frame: a rotSpeed of 100 would give 100 * 0.25 * 0.02 *
    // 30 = 15 degrees.
    EXPECT_NEAR(turned, mover->rotSpeed * 0.25f * kFixedStep * 30, 0.05f);
    // Only the body turns. Code that needs the robot's facing has to read it from Body(), since
    // the player's own transform stays at identity.
    EXPECT_EQ(player->transform().rotation(), engine::Quaternion::identity);
    // Forward now goes the new way.
    const Vector3 start = player->transform().position();
    Drag({0, 108}, 30);
    const Vector3 moved = player->transform().position() - start;
    EXPECT_NEAR(Vector3::Angle(moved, Body().forward()), 0, 0.1f);
    EXPECT_GT(std::fabs(moved.x), 0.1f);
}

TEST_F(MovementTest, EnergyFallsWhileDrivingAndNotWhileStandingStill) {
    const float full = mover->energy;
    Drag({0, 108}, 60);
    // Each drawn frame of driving counts one physics step of drain (plus the press frame's).
    EXPECT_NEAR(full - mover->energy, MoveDrainPerFrame() * 61, 1e-3f);
    Lift();
    const float afterDriving = mover->energy;
    Frames(120);
    EXPECT_EQ(mover->energy, afterDriving);
    const float percent = afterDriving / mover->maxEnergy * 100;
    // The label rounds up and puts the sign first, so 98.2 % reads "%99"; the bar below keeps the
    // exact fraction.
    EXPECT_EQ(hud->energyText->text, "%" + std::to_string(int(std::ceil(percent))));
    EXPECT_NEAR(hud->energyBar->fillAmount, afterDriving / mover->maxEnergy, 1e-5f);
}

TEST_F(MovementTest, AChargeStationRefillsAtItsRateAndLogsTheVisit) {
    mover->energy = 0.4f * mover->maxEnergy;
    // The energy was set directly, so the HUD has to be told as well; the visit logged further
    // down must begin at 40.
    hud->ConsumedEnergy(mover->energy);
    engine::GameObject* station = ChargeStationAtTheRobot();
    const int steps = 50;  // 1 s of physics steps
    testing_support::StepSeconds(world, steps * kFixedStep);
    const float perStep = 100.0f / player->chargeSeconds * kFixedStep;
    // The tolerance is just over one step's charge, so the count of charging steps may be off by
    // one at the edge of the visit.
    EXPECT_NEAR(mover->energy, 0.4f * mover->maxEnergy + perStep * steps, perStep * 1.01f);
    // Leaving the station logs where the battery began and ended.
    const int end = hud->EnergyPercentage();
    station->transform().SetPosition({100, 0, 0});
    Frames(3);
    // The visit has to change the whole-number percentage, or the logged difference would prove
    // nothing.
    ASSERT_GT(end, 40);
    EXPECT_EQ(Logged("BatteryCharge"),
              std::vector<std::string>{"{\"beginningChargePercentage\":40,\"endChargePercentage\":" + std::to_string(end) +
                                       ",\"percentageChange\":" + std::to_string(end - 40) + "}"});
}

TEST_F(MovementTest, ChargingPastFullClampsAndCelebratesOnlyAfterDroppingBelow99Percent) {
    engine::Animator* animator = mover->animator();
    // Rounding up spends at least 1.5 % of the battery, and the press frame drains one step more,
    // so the level is surely below the 99 % mark.
    Drag({0, 108}, int(std::ceil(0.015f * mover->maxEnergy / MoveDrainPerFrame())));  // to 98.5 %: armed
    Lift();
    ASSERT_LT(mover->energy, 0.99f * mover->maxEnergy);
    EXPECT_TRUE(mover->canCelebrate);
    engine::GameObject* station = ChargeStationAtTheRobot();
    testing_support::StepSeconds(world, 1.0);
    EXPECT_EQ(mover->energy, mover->maxEnergy);
    EXPECT_FALSE(mover->canCelebrate);
    // Consuming the trigger clears it, so the check at the end of the test can only see a second
    // celebration.
    EXPECT_TRUE(animator->ConsumeTrigger("Celebration"));
    // Away from the station, a little driving that stays above 99 % does not re-arm it.
    station->transform().SetPosition({100, 0, 0});
    Drag({0, 108}, 5);
    Lift();
    // Guards the premise: six frames of drain, the press frame included, must leave the level
    // above the mark.
    ASSERT_GT(mover->energy, 0.99f * mover->maxEnergy);
    station->transform().SetPosition(player->transform().position());
    testing_support::StepSeconds(world, 1.0);
    EXPECT_EQ(mover->energy, mover->maxEnergy);
    EXPECT_FALSE(animator->GetTrigger("Celebration"));
}

TEST_F(MovementTest, AnEmptyBatteryShowsTheOutOfChargeDialogueAndFreezesTheRobot) {
    // Ten and a half steps of charge run out in the middle of the eleventh, so the energy reads
    // exactly 0 only if it is clamped rather than left negative.
    mover->energy = MoveDrainPerFrame() * 10.5f;
    Drag({0, 108}, 30);
    EXPECT_EQ(mover->energy, 0);
    EXPECT_FALSE(mover->hasEnergy);
    EXPECT_TRUE(Managers::GameManager::instance->energyDepleted);
    EXPECT_TRUE(player->isDead);
    EXPECT_EQ(hud->energyBar->fillAmount, 0);
    EXPECT_EQ(log.Count("Energy Depleted!"), 1);
    EXPECT_EQ(Logged("EnergyDepleted"), std::vector<std::string>{"{}"});
    Dialogues::DialogueSystem* box = hud->GetDialogueSystem();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isConversating());
    ASSERT_FALSE(box->currentDialogue.conversations.empty());
    EXPECT_EQ(box->currentDialogue.conversations.front().sentance, "out_of_charge");
    // Frozen: a new drag moves nothing and spends nothing.
    Lift();
    const Vector3 still = player->transform().position();
    Drag({0, 108}, 30);
    EXPECT_EQ(player->transform().position(), still);
    // Still one: the empty battery is reported when it runs out, not again on each frame or new
    // drag.
    EXPECT_EQ(log.Count("Energy Depleted!"), 1);
    EXPECT_EQ(Logged("EnergyDepleted").size(), 1u);
}

TEST_F(MovementTest, TheEmergencyPathAndTheBaseSpendNothing) {
    mover->freeMoving = true;
    const float full = mover->energy;
    Drag({0, 108}, 30);
    EXPECT_EQ(mover->energy, full);
    // Lifting ends the first drive, so the base is tested with a fresh press and with freeMoving
    // off.
    Lift();
    mover->freeMoving = false;
    Managers::GameManager::instance->inBase = true;
    Drag({0, 108}, 30);
    EXPECT_EQ(mover->energy, full);
}

TEST_F(MovementTest, ABusyOrPausedRobotDoesNotMove) {
    mover->PlayerBusy(true, player->transform().position() + Vector3{5, 0, 0});
    const Vector3 start = player->transform().position();
    Drag({0, 108}, 60);
    EXPECT_EQ(player->transform().position(), start);
    // Busy, the body turns to face what it works on.
    EXPECT_NEAR(Vector3::Angle(Body().forward(), {1, 0, 0}), 0, 1.0f);
    Lift();
    // Busy is cleared first, so that only the pause can hold the robot still in the second drag.
    mover->PlayerBusy(false);
    hud->ShowHideSideButtons(false);  // as a dialogue does: the avatar pauses
    Drag({0, 108}, 30);
    EXPECT_EQ(player->transform().position(), start);
}

// The world is solid for the robot: it stops at a wall's face and keeps the part of its drive
// along the wall, whatever the angle it meets it at.
TEST_F(MovementTest, DrivingIntoAWallStopsAtItsFaceAndSlidesAlongIt) {
    const Vector3 start = player->transform().position();
    engine::GameObject* wall = world.CreateGameObject("Wall");
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->size = {40, 4, 2};
    // The robot starts 0.01 short of contact. The wall is 2 deep, so its centre lies 1 beyond this
    // face.
    const float face = start.z + 0.51f;  // the robot's radius is 0.5
    wall->transform().SetPosition({start.x, 2, face + 1});
    const int frames = 30;
    // Even at 80 degrees the drive heads 3.5 * cos 80 = 0.61 units towards the wall, enough to
    // close the gap, so each angle does make contact.
    for (const float degrees : {0.0f, 30.0f, 60.0f, -45.0f, 80.0f}) {
        player->transform().SetPosition(start);
        Body().SetRotation(engine::Quaternion::Euler(0, degrees, 0));
        Drag({0, 108}, frames);
        Lift();
        const Vector3 at = player->transform().position();
        EXPECT_LE(at.z, face - 0.5f + 0.01f) << degrees;  // not into the wall
        EXPECT_GE(at.z, face - 0.5f - 0.05f) << degrees;  // and up against it
        // The part of the drive along the wall: 30 frames at full speed cover 3.5 units, so 30
        // degrees should slide 1.75 and -45 degrees about 2.47 the other way.
        const float along = 7.0f * float(frames) * kFrame * std::sin(degrees * engine::Mathf::Deg2Rad);
        EXPECT_NEAR(at.x - start.x, along, 0.1f) << degrees;
        EXPECT_NEAR(at.y, start.y, 1e-3f) << degrees;
    }
}

// The robot stands on the drawn hills: its feet keep to the terrain's height uphill and down.
TEST_F(MovementTest, TheRobotsHeightFollowsTheHills) {
    const Vector3 start = player->transform().position();
    engine::GameObject* ground = world.CreateGameObject("Ground");
    auto* look = ground->AddComponent<engine::Renderable>();
    look->kind = engine::PrimitiveKind::Terrain;
    look->size = {100, 20, 100};
    look->seed = 7;
    auto* terrain = ground->AddComponent<engine::TerrainCollider>();
    ground->transform().SetPosition(start - Vector3{0, 0, 28});  // the robot on the rise
    Body().SetRotation(engine::Quaternion::identity);
    // Feet height minus ground height at the same spot. The result of GroundHeight is
    // dereferenced, so the route has to stay over the terrain.
    const auto heightGap = [&] {
        const Vector3 at = player->transform().position();
        return at.y - *terrain->GroundHeight(at);
    };
    float highest = start.y;
    touch.TouchAt(0, Press());
    Frames(1);
    touch.TouchAt(0, Press() + Vector2{0, 108});
    // Stepped one frame at a time instead of through Drag, so a brief sink or hop on the way is
    // caught and not just the final height.
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        EXPECT_NEAR(heightGap(), 0, 0.03f) << "uphill, frame " << frame;
        highest = std::max(highest, player->transform().position().y);
    }
    Lift();
    // Without a real climb the gap checks could pass on flat ground.
    EXPECT_GT(highest - start.y, 1.0f);  // it really climbed
    touch.TouchAt(0, Press());
    Frames(1);
    touch.TouchAt(0, Press() - Vector2{0, 108});
    // Reversing runs at half speed, so these 60 frames cover 3.5 units, less than the roughly 4.7
    // driven forwards.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        EXPECT_NEAR(heightGap(), 0, 0.03f) << "downhill, frame " << frame;
    }
    Lift();
}

// Solid as it is, the robot still enters and leaves trigger volumes (mission areas, offers).
TEST_F(MovementTest, TriggerVolumesStillSeeTheRobotComeAndGo) {
    struct Probe : engine::Behaviour {
        int enters = 0, exits = 0;
        // The comparison adds 1 for the player's collider and 0 for others, so other colliders
        // cannot upset the counts.
        void OnTriggerEnter(engine::Collider& other) override { enters += other.gameObject().CompareTag("Player"); }
        void OnTriggerExit(engine::Collider& other) override { exits += other.gameObject().CompareTag("Player"); }
    };
    engine::GameObject* area = world.CreateGameObject("Area");
    auto* box = area->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {4, 3, 4};
    // Raised by half its height, the box stands on the robot's level; it spans 4 to 8 units ahead.
    area->transform().SetPosition(player->transform().position() + Vector3{0, 1.5f, 6});
    auto* probe = area->AddComponent<Probe>();
    Body().SetRotation(engine::Quaternion::identity);
    Drag({0, 108}, 40);  // 4.6 units: into the area
    EXPECT_EQ(probe->enters, 1);
    EXPECT_EQ(probe->exits, 0);
    // The finger was not lifted, so the press recentres the stick for one frame inside the area.
    // Another 9.3 units then bring the robot to about 14, well past the far side at 8.
    Drag({0, 108}, 80);  // and out beyond it
    Lift();
    EXPECT_EQ(probe->enters, 1);
    EXPECT_EQ(probe->exits, 1);
}

}  // namespace
}  // namespace avatar_tests
