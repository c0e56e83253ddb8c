#pragma once
// The player bot: plays the single-player story from whatever save the data folder holds, the
// way a child does. Each frame it looks at the screen (ScreenReader, UiQuery) and acts with the
// fingers of the scripted touch screen: taps on controls, the joystick through RobotDriver.
// It never reaches into the game: it knows a mission is done because the missions window shows
// its done tick, and it says so in one line per mission.
//
//   PlayerBot bot(world, touch, [](const std::string& line) { std::puts(line.c_str()); });
//   while (bot.Step() == PlayerBot::Outcome::Playing) world.Tick(dt);
#include <functional>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bot/MissionChain.h"
#include "bot/QuestionAnswerer.h"
#include "bot/RobotDriver.h"
#include "bot/ScreenReader.h"
#include "bot/StuckWatch.h"

namespace engine {
class Button;
class EventSystem;
class ScriptedInput;
class World;
}  // namespace engine

namespace bot {

class PlayerBot {
public:
    enum class Outcome { Playing, Finished, Stuck };
    using LineSink = std::function<void(const std::string&)>;

    // Game seconds without a step forward before the bot gives up.
    static constexpr double kStuckSeconds = 180;

    PlayerBot(engine::World& world, engine::ScriptedInput& touch, LineSink out, double stuckSeconds = kStuckSeconds);

    // Looks at the screen and acts, once per frame before the frame runs.
    Outcome Step();
    // The last line of a run that ended here: finished, or the stuck line.
    const std::string& endLine() const { return endLine_; }
    // The line for a run cut short by its time bound.
    std::string StoppedLine() const;
    int missionsDone() const { return int(done_.size()); }

private:
    enum class Phase { ReadMissions, ChooseMission, Play, Finish };

    double Now() const;
    void LogScreen() const;
    engine::EventSystem* Events() const;
    // A reachable button with this name or label, pressed; false when none can be pressed now.
    bool Press(std::string_view nameOrLabel);
    bool Press(engine::Button& button, std::string_view what);
    bool IsPressable(engine::Button& button) const;
    bool CanPress(std::string_view nameOrLabel) const;
    // What the screen shows this look (read once a look; a tap starts a new look).
    const std::vector<std::string>& Texts() const;
    bool Shows(std::string_view text) const;
    bool ShowsSome(std::string_view words) const;
    struct SeenButton {
        engine::Button* button;
        std::string name, label;
    };
    const std::vector<SeenButton>& Buttons() const;
    engine::Button* PressableButton(std::string_view nameOrLabel) const;

    // Screens that stand between the player and the game: the splash, videos, popups.
    bool PassScreens();
    // The missions window: opened, read, and the next mission chosen in it.
    void ReadMissions();
    void ChooseMission();
    // One frame of the chosen mission's way.
    void Play();
    // A mission's way: steps done one after the other; a step is done when it returns true.
    using Way = std::vector<std::function<bool()>>;
    Way WayOf(const ChainMission& mission);
    Way Search(std::string_view area);
    // To the store at the base's robot terminal, for the tools among the needs not yet met.
    Way BuyTool();
    // A sample: to it, and its analysis window answered.
    Way Analyse(std::string_view sample);
    // A helper robot's question: to the robot, and its question answered.
    Way AskedBy(std::string_view robot);
    bool GoHome();
    bool ReadNeeds();
    // In the store: the buy button of a cell showing the picture of a need not yet met.
    bool BuyNeededTool();
    // One look at the analysis window: on to its options, one option picked, or submitted (true).
    bool AnswerAnalysis();
    // One look at the question window or the robot's reply to the answer (never done by itself:
    // the robot's right-answer line completes the mission).
    bool AnswerQuestion();
    // The buttons on the screen inside the window of that name.
    std::vector<SeenButton> ButtonsIn(std::string_view window) const;
    std::string QuestionAsked() const;
    // The bag's button reads "in the bag/room in the bag".
    std::string BagText() const;
    // The steps the ways are made of.
    bool CloseMissions();
    bool PressStep(std::string_view nameOrLabel, std::string why);
    // Drives to the nearest thing of that name in sight (turning to look for it) until the
    // interact button offers it, and presses the button.
    bool Visit(std::string_view name);
    // Drives into the middle of an area (a search mission's place).
    bool WalkInto(std::string_view area);
    // Moves a placement's ghost with the joystick into the area drawn for it, and confirms.
    bool PlaceIn(std::string_view area);
    // Where a thing is: where the screen shows it now, else where it was last seen (as a child
    // remembers the way to something that went out of sight).
    std::optional<engine::Vector3> Spot(std::string_view name);
    // Out of the base through its door, the way to every mission.
    bool InBase() const;
    void GoToPlanet();
    void NoteDone(const std::string& title);
    void Progress(std::string task) { watch_.Progress(Now(), std::move(task)); }

    struct ListedMission {
        std::string title;
        bool done = false;
    };
    std::vector<ListedMission> ListedMissions() const;
    bool MissionsWindowShown() const;
    // Whether a line of the narrator or a character is on the screen.
    bool LineShown() const;

    engine::World& world_;
    engine::ScriptedInput& touch_;
    LineSink out_;
    ScreenReader screen_;
    RobotDriver driver_;
    StuckWatch watch_;
    Phase phase_ = Phase::ReadMissions;
    std::map<std::string, engine::Vector3, std::less<>> remembered_;
    std::set<std::string> done_;  // titles of story missions seen done
    bool firstRead_ = true;
    const ChainMission* current_ = nullptr;
    Way way_;
    int step_ = 0;
    int furthestStep_ = 0;
    double nextLook_ = 0;
    bool leavingBase_ = false;
    bool workInBase_ = false;
    bool needsMet_ = false;
    // The pictures of the needs the details showed as not yet met.
    std::set<std::string> unmetNeeds_;
    QuestionAnswerer answerer_;
    bool answerChosen_ = false;
    std::set<std::string> pickedOptions_;
    double waitUntil_ = 0;
    std::string endLine_;
    mutable std::vector<SeenButton> buttons_;
    mutable bool buttonsLooked_ = false;
    mutable std::vector<std::string> texts_;
    mutable bool textsLooked_ = false;
};

}  // namespace bot
