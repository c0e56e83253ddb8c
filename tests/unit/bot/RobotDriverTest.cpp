// The bot's driving: the heading it steers by, and the robot driven through the HUD's joystick
// and turning area in the shipped planet scene, as far as the game lets it move.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "bot/RobotDriver.h"
#include "PlanetRun.h"
#include "engine/runtime/Transform.h"
#include "core/GameManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "gameplay/JoystickButton.h"
#include "gameplay/PlayerMover.h"

namespace {

using bot::RobotDriver;
using engine::Vector3;

TEST(RobotDriverHeading, SignedDegreesFromFacingToGoal) {
    struct Case {
        Vector3 facing, toGoal;
        float degrees;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, 5}, 0},     {{0, 0, 1}, {5, 0, 0}, 90},           {{0, 0, 1}, {-5, 0, 0}, -90},
        {{0, 0, 1}, {3, 0, 3}, 45},    {{1, 0, 0}, {0, 0, -2}, 90},          {{0, 0, -1}, {-1, 0, 0.01f}, 90.57f},
        {{-1, 0, 0}, {0, 0, -1}, -90}, {{0, 0, 1}, {0.01f, 0, -5}, 179.89f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RobotDriver::HeadingError(c.facing, c.toGoal), c.degrees, 0.01f)
            << "facing " << c.facing.x << "," << c.facing.z << " goal " << c.toGoal.x << "," << c.toGoal.z;
}

class RobotDriverOnPlanet : public bot_tests::PlanetRun {
protected:
    void SetUp() override {
        PlanetRun::SetUp();
        // A new player meets the missions window first; the robot drives once it is closed.
        ASSERT_TRUE(engine::UiQuery(*events).Click("Close"));
        Frames(30);
        driver.emplace(game->world(), touch);
    }

    // Drives to the goal for at most the given game seconds; the frames it took, or -1.
    int DriveTo(Vector3 goal, float radius, double seconds) {
        const int limit = int(seconds * 60);
        for (int frame = 0; frame < limit; ++frame) {
            if (driver->Towards(goal, radius) == RobotDriver::Drive::Arrived) return frame;
            game->Frame();
        }
        return -1;
    }

    std::optional<RobotDriver> driver;

    float DistanceTo(Vector3 goal) const {
        const Vector3 at = robot->transform().position();
        return std::hypot(goal.x - at.x, goal.z - at.z);
    }
};

TEST_F(RobotDriverOnPlanet, ReachesPointsAheadAsideAndBehind) {
    const Vector3 start = robot->transform().position();
    const Vector3 goals[] = {start + Vector3{0, 0, 10}, start + Vector3{9, 0, 4}, start + Vector3{-6, 0, -8}};
    for (const Vector3 goal : goals) {
        // Seven metres a second at full speed: a little more than twice the straight time is enough.
        ASSERT_GE(DriveTo(goal, 1.0f, 8.0), 0)
            << "goal " << goal.x << "," << goal.z << " still " << DistanceTo(goal) << " m away";
        EXPECT_LE(DistanceTo(goal), 1.0f);
    }
    // Once there the fingers are lifted and the robot stays.
    const Vector3 resting = robot->transform().position();
    Frames(60);
    EXPECT_LT(std::hypot(robot->transform().position().x - resting.x, robot->transform().position().z - resting.z), 0.05f);
}

TEST_F(RobotDriverOnPlanet, GoesRoundWhatStandsInTheWay) {
    // From the landing zone to the far side of the base's dome, whose corner and the boulder by
    // it stand on the straight line: driving straight on, the robot would push against them.
    const Vector3 behindTheDome{-24, 0, -38};
    ASSERT_GE(DriveTo(behindTheDome, 1.5f, 30.0), 0) << "still " << DistanceTo(behindTheDome) << " m away, at "
                                                     << robot->transform().position().x << "," << robot->transform().position().z;
}

}  // namespace

namespace {

// The battery runs out while the thumbs are on the controls: the robot's line is tapped away and
// the base comes with the thumbs still down. The base's controls are new ones, which feel only a
// new press: the driver lifts its fingers and presses again, and the robot drives in the base.
TEST_F(RobotDriverOnPlanet, DrivesOnWithTheNewScenesControlsAfterTheBatteryRanOut) {
    auto* mover = robot->GetComponent<Gameplay::PlayerMover>();
    ASSERT_NE(mover, nullptr);
    mover->energy = 0.01f;
    DriveTo(robot->transform().position() + Vector3{0, 0, 10}, 0.5f, 2.0);
    ASSERT_TRUE(Managers::GameManager::instance->energyDepleted);
    for (int i = 0; i < 600 && !game->world().Find("PlanetDoor"); ++i) {
        engine::UiQuery(*engine::EventSystem::Of(game->world())).Click("TextBox");
        Frames(5);
    }
    ASSERT_NE(game->world().Find("PlanetDoor"), nullptr) << "the base never came";
    Frames(60);
    // This player went to the planet straight away: the base welcomes it first.
    EXPECT_TRUE(engine::UiQuery(*engine::EventSystem::Of(game->world())).Click("Close"));
    Frames(60);
    robot = game->world().FindWithTag("Player");
    ASSERT_NE(robot, nullptr);
    const Vector3 behind = robot->transform().position() + Vector3{0, 0, -3};
    EXPECT_GE(DriveTo(behind, 1.0f, 6.0), 0) << "still " << DistanceTo(behind) << " m away";
}

}  // namespace
