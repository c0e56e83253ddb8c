// The bot's touch screen replaces the window's input in a watched autoplay run: the screen the
// HUD is laid out for must still be the window the game is drawn in, or the HUD is drawn for a
// bigger screen and its corners fall outside the window.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "host/GameHost.h"
#include "support/TempFolder.h"

namespace {

TEST(AutoplayScreen, TheHudIsLaidOutForTheWindowTheBotPlaysIn) {
    const testing_support::TempFolder data;
    host::GameOptions options;
    options.headless = true;
    options.autoplay = true;
    options.dataDir = data.Path().string();
    host::GameHost game(options);
    std::string error;
    ASSERT_TRUE(game.Boot(error)) << error;

    game.SetScreenSize(1280, 720);
    game.Frame();
    const engine::Vector2 screen = engine::Canvas::ScreenSize(game.world());
    EXPECT_EQ(screen.x, 1280);
    EXPECT_EQ(screen.y, 720);
}

}  // namespace
