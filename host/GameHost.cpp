/*
 * Runs the game from start to exit. Boot prepares the data folder, log, settings and assets before
 * the world loads its first scene; Frame then lets the bot act, if there is one, and ticks the
 * world. autoplayExit_ stays at -1 until the bot's run is decided, and the headless loop stops
 * once it is set. Shutdown does its work once and is also called by the destructor, while the
 * world and the objects it was given still exist.
 */
#include "host/GameHost.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>

#include "api/ClientSettings.h"
#include "api/WebRequests.h"
#include "bot/PlayerBot.h"
#include "multiplayer/RoomServiceSettings.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/SceneFileSource.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Debug.h"
#include "engine/ui/EventSystem.h"
#include "engine/log/FileLogSink.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"

namespace host {
namespace fs = std::filesystem;

GameHost::GameHost(GameOptions options) : options_(std::move(options)) {}

GameHost::~GameHost() { Shutdown(); }

std::string GameHost::ResolveAssetsDir() const {
    if (!options_.assetsDir.empty()) return options_.assetsDir;
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("MARVOLT_ASSETS"); env && *env) return env;
    // An installed game keeps its assets beside the executable's folder; a build uses the source tree.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // An executable at /usr/bin/marvolt, for example, gives /usr/share/marvolt/assets. The
        // folder is taken only when it holds a scenes folder, so a build run from elsewhere falls
        // through to the source tree.
        fs::path installed = exe.parent_path().parent_path() / "share" / "marvolt" / "assets";
        if (fs::is_directory(installed / "scenes", ec)) return installed.string();
    }
    return MARVOLT_SOURCE_ASSETS;
}

bool GameHost::Boot(std::string& error) {
    engine::DataFolder::Set(options_.dataDir);
    std::error_code ec;
    // ec is not looked at: a folder that cannot be made shows up as a log file that cannot be
    // opened, which gives a warning and lets the run go on.
    fs::create_directories(engine::DataFolder::Path(), ec);
    logFile_ = std::make_unique<engine::FileLogSink>((engine::DataFolder::Path() / "marvolt.log").string());
    if (!logFile_->Ok())
        engine::Debug::LogWarningf("The data folder {} cannot be written: progress of this run will not be kept",
                                   engine::DataFolder::Path().string());
    engine::DataFolder::RemoveAbandonedTemporaries();

    std::string assetsDir = ResolveAssetsDir();
    if (!fs::is_directory(fs::path(assetsDir) / "scenes", ec)) {
        error = "the game's assets were not found in " + assetsDir + " (use --assets DIR)";
        return false;
    }
    engine::Resources::SetRoot(assetsDir);
    engine::Assets::SetRoot(assetsDir);
    // The web-service and room-service settings, before the first scene makes their clients.
    const std::string settingsFile = options_.settingsFile.empty()
                                         ? (fs::path(assetsDir) / "settings" / "game.json").string()
                                         : options_.settingsFile;
    Api::ClientSettings::Use(Api::ClientSettings::Load(settingsFile));
    Managers::RoomServiceSettings::UseSettingsFile(settingsFile);

    world_ = std::make_unique<engine::World>();
    events_ = std::make_unique<engine::EventSystem>(*world_);
    assets_ = std::make_unique<engine::AssetDatabase>();
    assets_->Load(assetsDir);
    engine::AssetDatabase::SetCurrent(assets_.get());
    scenes_ = std::make_unique<engine::SceneFileSource>(assetsDir);
    // names.front() below relies on the list not being empty.
    if (scenes_->SceneNames().empty()) {
        error = "the scene list " + (fs::path(assetsDir) / "scenes" / "build.json").string() + " names no scene";
        return false;
    }
    world_->SetSceneSource(scenes_.get());
    // A run starts at the first scene. --scene (galleries, screenshots, trying a scene out) goes
    // on to the named one after the first scene's first frame, as the game itself would reach
    // it: the managers that the first scene makes and keeps across loads are there already.
    const auto names = scenes_->SceneNames();
    if (!options_.scene.empty() && std::find(names.begin(), names.end(), options_.scene) == names.end()) {
        error = "there is no scene \"" + options_.scene + "\" in " + (fs::path(assetsDir) / "scenes" / "build.json").string();
        return false;
    }
    world_->LoadScene(0);
    if (!options_.scene.empty() && options_.scene != names.front()) {
        // The bot does not exist yet, so this frame passes without it and its play begins in the
        // named scene.
        Frame();
        world_->LoadScene(options_.scene);
    }
    engine::Debug::Logf("Marvolt started: data folder {}, assets {}", engine::DataFolder::Path().string(), assetsDir);
    if (options_.autoplay) StartAutoplay();
    return true;
}

void GameHost::StartAutoplay() {
    botTouch_ = std::make_unique<engine::ScriptedInput>();
    engine::InputSystem::Of(*world_).SetProvider(botTouch_.get());
    bot_ = std::make_unique<bot::PlayerBot>(*world_, *botTouch_, [](const std::string& line) {
        engine::Debug::Log("Autoplay: " + line);
        std::printf("%s\n", line.c_str());
        // Flushed line by line, so that a reader behind a pipe sees the progress as it happens.
        std::fflush(stdout);
    });
}

void GameHost::SetScreenSize(int width, int height) {
    if (botTouch_) botTouch_->SetScreenSize(width, height);
}

void GameHost::StepAutoplay() {
    switch (bot_->Step()) {
        case bot::PlayerBot::Outcome::Playing: return;
        case bot::PlayerBot::Outcome::Finished: {
            const auto now = std::chrono::steady_clock::now();
            // Only the first Finished sets the time; the frames that follow measure the 20 seconds
            // of kSettleTime from it while the world ticks on.
            if (!finishedAt_) finishedAt_ = now;
            if (RequestsAnswered()) {
                autoplayExit_ = 0;
            } else if (now - *finishedAt_ >= kSettleTime) {
                engine::Debug::LogWarning("Autoplay: the run ends with web requests still unanswered");
                autoplayExit_ = 0;
            }
            return;
        }
        case bot::PlayerBot::Outcome::Stuck:
            engine::Debug::LogWarning("Autoplay: " + bot_->endLine());
            std::printf("%s\n", bot_->endLine().c_str());
            std::fflush(stdout);
            autoplayExit_ = 1;
            return;
    }
}

bool GameHost::RequestsAnswered() {
    Api::WebRequests* web = world_->FindModule<Api::WebRequests>();
    return !web || web->Transport().InFlight() == 0;
}

int GameHost::AutoplayOutOfTime() {
    if (AutoplayEnded()) return autoplayExit_;
    const std::string line = bot_->StoppedLine();
    engine::Debug::Log("Autoplay: " + line);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    return 1;
}

void GameHost::Frame(float deltaTime) {
    // The bot acts before the tick, so its touches are in place when the world runs this frame.
    if (bot_ && !AutoplayEnded()) StepAutoplay();
    world_->Tick(deltaTime);
}

int GameHost::RunHeadless() {
    const double seconds = options_.seconds.value_or(0);
    // Rounded because the float 1/60 is slightly too large: 10 seconds divide to just under 600
    // frames, which truncation would make 599. Without --seconds the count is -1 and the loop has
    // no end of its own.
    const long frames = options_.seconds ? long(std::llround(seconds / double(kFrameSeconds))) : -1;
    for (long i = 0; frames < 0 || i < frames; ++i) {
        Frame();
        if (world_->QuitRequested() || AutoplayEnded()) break;
    }
    const int code = autoplaying() ? AutoplayOutOfTime() : 0;
    Shutdown();
    return code;
}

void GameHost::Shutdown() {
    // Boot may have failed before making the world, and the destructor comes after a Shutdown that
    // RunHeadless has already done; both cases return here.
    if (shutDown_ || !world_) return;
    shutDown_ = true;
    if (botTouch_) engine::InputSystem::Of(*world_).SetProvider(nullptr);
    // The world ends while the asset database is still current, as its objects may look up assets
    // while they are destroyed.
    world_->Shutdown();
    engine::Debug::Log("Marvolt stopped");
    // Another host may have made its own database current since; that one is left in place.
    if (engine::AssetDatabase::Current() == assets_.get()) engine::AssetDatabase::SetCurrent(nullptr);
}

}  // namespace host
