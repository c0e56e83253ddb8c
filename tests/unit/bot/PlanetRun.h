#pragma once
// The shipped game booted headless into the planet scene, as a new player reaches it, with a
// scripted touch screen for the bot's fingers and its own data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/SaveLoad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "host/GameHost.h"
#include "support/ProcessRig.h"

namespace bot_tests {

class PlanetRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A new player's record, as a new process starts with (a missing save file leaves the
        // record in memory as it is, and an earlier test in this process has played on it).
        rig.Set(Managers::SaveLoad::gameData, Managers::GameData{});
        host::GameOptions options;
        options.headless = true;
        options.scene = "Planet";
        options.dataDir = rig.Data().Path().string();
        game = std::make_unique<host::GameHost>(options);
        std::string error;
        ASSERT_TRUE(game->Boot(error)) << error;
        engine::InputSystem::Of(game->world()).SetProvider(&touch);
        Frames(30);
        events = engine::EventSystem::Of(game->world());
        ASSERT_NE(events, nullptr);
        robot = game->world().FindWithTag("Player");
        ASSERT_NE(robot, nullptr);
    }
    void TearDown() override {
        if (game) engine::InputSystem::Of(game->world()).SetProvider(nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Frame();
    }

    testing_support::ProcessRig rig;
    engine::ScriptedInput touch;
    std::unique_ptr<host::GameHost> game;
    engine::EventSystem* events = nullptr;
    engine::GameObject* robot = nullptr;
};

}  // namespace bot_tests
