#pragma once
// Hosts one run of the game: the data folder and its log file, the authored assets, the world
// with the scene files, and the loop that ticks it. The headless executable, the window and the
// end-to-end tests all run the game through this one class.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "host/GameOptions.h"
#include "engine/runtime/World.h"

namespace engine {
class FileLogSink;
class AssetDatabase;
class EventSystem;
class SceneFileSource;
class ScriptedInput;
}

namespace bot {
class PlayerBot;
}

namespace host {

class GameHost {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    // After the bot's last line the game runs on until its web requests under way (the last
    // mission's log and cloud save) are answered, for at most this long on the wall clock: the
    // headless game runs faster than any answer comes.
    static constexpr std::chrono::seconds kSettleTime{20};

    explicit GameHost(GameOptions options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Sets up the data folder, the log file, the assets and the first scene. False (with a
    // message in error) only when the game cannot run at all, such as without its assets.
    bool Boot(std::string& error);
    // One frame of the game loop.
    void Frame(float deltaTime = kFrameSeconds);
    // The headless loop: options.seconds of game time at 60 frames per second, as fast as the
    // machine allows (or until the game quits or the bot ends), then Shutdown. Returns the
    // process exit code.
    int RunHeadless();
    // Ends the run: the world's objects are destroyed, which writes the save record.
    void Shutdown();

    // With --autoplay the player bot plays from the first frame on, with its own fingers on a
    // scripted touch screen; its lines go to the standard output.
    bool autoplaying() const { return bot_ != nullptr; }
    // Whether the bot has finished the story or given up; then the exit code of the run.
    bool AutoplayEnded() const { return autoplayExit_ >= 0; }
    int AutoplayExitCode() const { return autoplayExit_; }
    // The exit code of an autoplay run whose game time ran out first (with its line).
    int AutoplayOutOfTime();
    // The size of the screen the game is drawn on, in pixels. The bot's touch screen takes the
    // window's size, so that the HUD is laid out for the window it is drawn in.
    void SetScreenSize(int width, int height);

    engine::World& world() { return *world_; }
    const GameOptions& options() const { return options_; }

private:
    std::string ResolveAssetsDir() const;
    void StartAutoplay();
    void StepAutoplay();
    // Whether the game has no web request waiting for its answer.
    bool RequestsAnswered();

    GameOptions options_;
    std::unique_ptr<engine::FileLogSink> logFile_;
    std::unique_ptr<engine::World> world_;
    // The UI's pointer routing, with or without a window: bots and players press the same controls.
    std::unique_ptr<engine::EventSystem> events_;
    std::unique_ptr<engine::AssetDatabase> assets_;
    std::unique_ptr<engine::SceneFileSource> scenes_;
    std::unique_ptr<engine::ScriptedInput> botTouch_;
    std::unique_ptr<bot::PlayerBot> bot_;
    int autoplayExit_ = -1;
    std::optional<std::chrono::steady_clock::time_point> finishedAt_;
    bool shutDown_ = false;
};

}  // namespace host
