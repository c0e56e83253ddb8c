// What the bot reads off the screen, and when it calls itself stuck.
#include <gtest/gtest.h>

#include "PlanetRun.h"
#include "bot/ScreenReader.h"
#include "bot/StuckWatch.h"
#include "engine/ui/UiQuery.h"

namespace {

using ScreenReaderOnPlanet = bot_tests::PlanetRun;

TEST_F(ScreenReaderOnPlanet, ReadsTheOpenWindowAndNotTheClosedOne) {
    const bot::ScreenReader screen(game->world());
    // A new player on the planet meets the missions window; the HUD's controls wait behind it.
    EXPECT_TRUE(screen.Shows("المهمات"));
    EXPECT_FALSE(screen.Shows("%100"));
    EXPECT_FALSE(screen.Shows("متابعة")) << "the pause menu is faded out";
    ASSERT_TRUE(engine::UiQuery(*events).Click("Close"));
    Frames(60);
    EXPECT_FALSE(screen.Shows("المهمات"));
    EXPECT_TRUE(screen.Shows("%100"));
    EXPECT_TRUE(screen.ShowsSome("خبرة"));
    EXPECT_EQ(screen.Robot(), robot);
}

TEST_F(ScreenReaderOnPlanet, SeesOnlyWhatIsInFrontOfTheCamera) {
    const bot::ScreenReader screen(game->world());
    // The camera follows the robot from behind: the robot is in view, the ground's far edge not.
    EXPECT_TRUE(screen.SeenAt(robot->name).has_value());
    EXPECT_FALSE(screen.SeenAt("no such object").has_value());
}

TEST(StuckWatch, GivesTheStuckLineOnlyAfterTheLimitSinceTheLastStep) {
    bot::StuckWatch watch(120);
    watch.Progress(10, "BuildWaterStation");
    EXPECT_FALSE(watch.Check(129.9).has_value());
    watch.Blocked("no glass left on the planet");
    ASSERT_TRUE(watch.Check(130).has_value());
    EXPECT_EQ(*watch.Check(130), "stuck 120 s on BuildWaterStation: no glass left on the planet");
    // A step forward starts the count again and forgets the old reason.
    watch.Progress(200, "SearchAir");
    EXPECT_FALSE(watch.Check(300).has_value());
    EXPECT_EQ(*watch.Check(330), "stuck 130 s on SearchAir: no progress");
}

}  // namespace
