// The window's focus events reach the game's behaviours: the multiplayer session connects again
// when the window loses the focus. The events go through SDL's own queue of a real window.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "VirtualDisplay.h"
#include "core/SaveLoad.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "frontend/window/GameWindow.h"
#include "multiplayer/MultiPlayerManager.h"

namespace {

void Push(SDL_Window* window, SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(window);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST(WindowFocus, LosingTheFocusReachesTheMultiplayerSessionWhichConnects) {
    if (!frontend_test::VirtualDisplay::Get().Available()) GTEST_SKIP() << "no X display and no Xvfb";
    frontend::GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open("focus", 64, 64, false, error)) << error;
    engine::LogCapture log;
    engine::Debug::SetEchoToStderr(false);
    Managers::SaveLoad::gameData = {};
    setenv("MARVOLT_ROOMS_PORT", "9", 1);  // nothing listens: the attempt only starts
    {
        engine::World world;
        world.CreateGameObject("MultiPlayerManager")->AddComponent<Managers::MultiPlayerManager>();
        int handed = 0;
        Push(window.handle(), SDL_WINDOWEVENT_FOCUS_GAINED);
        Push(window.handle(), SDL_WINDOWEVENT_FOCUS_LOST);
        window.PumpEvents(world, [&](const SDL_Event& e) { handed += e.type == SDL_WINDOWEVENT; });
        EXPECT_GE(handed, 2) << "every event goes on to the input too";
        EXPECT_TRUE(log.Has("OnApplicationFocus True"));
        EXPECT_TRUE(log.Has("OnApplicationFocus False"));
        EXPECT_TRUE(log.Has("Connected=>True"));
    }
    unsetenv("MARVOLT_ROOMS_PORT");
    engine::Debug::SetEchoToStderr(true);
}

}  // namespace
