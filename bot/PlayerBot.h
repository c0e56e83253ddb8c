#pragma once
// The player bot: plays the single-player story from whatever save the data folder holds, the
// way a child does. Each frame it looks at the screen (ScreenReader, UiQuery) and acts with the
// fingers of the scripted touch screen: taps on controls, the joystick through RobotDriver.
// It never reaches into the game: it knows a mission is done because the missions window shows
// its done tick, and it says so in one line per mission. On its first look at the base between
// missions it goes to the online terminal and signs up to the game's web service with an
// account it makes up (or sees that the game is signed in already), as a child does.
//
//   PlayerBot bot(world, touch, [](const std::string& line) { std::puts(line.c_str()); });
//   while (bot.Step() == PlayerBot::Outcome::Playing) world.Tick(dt);
#include <chrono>
#include <functional>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bot/MadeUpAccount.h"
#include "bot/MaterialNeeds.h"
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
    // A mission's way: steps done one after the other; a step is done when it returns true.
    using Way = std::vector<std::function<bool()>>;

    // How long the bot waits for the answer to its sign-up before it plays on without.
    static constexpr std::chrono::seconds kSignUpAnswerTime{10};

    double Now() const;
    void LogScreen() const;
    engine::EventSystem* Events() const;
    // A reachable button with this name or label, pressed; false when none can be pressed now.
    bool Press(std::string_view nameOrLabel);
    // A tap on that button, told in the log as `what`.
    bool Click(engine::Button& button, std::string_view what);
    bool CanPress(std::string_view nameOrLabel) const;
    // The interact button offers something (its icon is not the one that gives a carried thing up).
    bool InteractOffered() const;
    // After a tap of any kind: the log line, a new look, and a moment to see what it did.
    void AfterTap(const std::string& what);
    // A tap on a text field, then the text typed into it; a tap on a control that is no button.
    bool TypeInto(std::string_view field, const std::string& text);
    bool Tap(std::string_view control);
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
    bool Pressable(engine::Button& button) const;

    // Screens that stand between the player and the game: the splash, videos, popups.
    bool PassScreens();
    // The missions window: opened, read, and the next mission chosen in it.
    void ReadMissions();
    void ChooseMission();
    // The account, once a run, at the online terminal's lobby: true while the bot is on it.
    bool KeepAccount();
    Way AccountWay();
    bool SignedIn() const;
    bool SignUpAnswered();
    std::string ShownPlayerName() const;
    // One frame of the chosen mission's way.
    void Play();
    Way WayOf(const ChainMission& mission);
    Way Search(std::string_view area);
    // To the store at the base's robot terminal, for the tools among the needs not yet met.
    Way BuyTool();
    // A sample: to it, and its analysis window answered.
    Way Analyse(std::string_view sample);
    // In the store: the buy button of a cell showing the picture of a need not yet met.
    bool BuyNeededTool();
    // One look at the analysis window: on to its options, one option picked, or submitted (true).
    bool AnswerAnalysis();
    // The buttons on the screen inside the window of that name.
    std::vector<SeenButton> ButtonsIn(std::string_view window) const;
    // A build: what the details ask for collected (the sources name where each row's thing
    // comes from, in the rows' order), the tools box taken from the details, and yes at the
    // building site.
    Way Build(std::string_view site, std::vector<std::string_view> sources);
    // A repair: the tools bought and the materials collected, and yes at the broken station.
    Way Repair(std::string_view station, std::vector<std::string_view> sources);
    bool TakeToolsBox();
    bool GoHome();
    // The needs the chosen mission's details show.
    bool ReadNeeds(const std::vector<std::string_view>& sources);
    // One visit to a pile of a short row each time, until no pile's row is short.
    bool Collect();
    // A robot's question at its area, answered until it is right (the mission's completion
    // ends the way).
    Way Ask(std::string_view robotArea);
    bool Answer();
    // The answers of the open question window, in the row's order.
    std::vector<engine::Button*> AnswerButtons() const;
    Way Deliver(std::string_view from, std::string_view to);
    bool SolvePinPuzzle();
    // How a mission felt: one face chosen and confirmed.
    void AnswerFeeling();
    // The bag's button reads "in the bag/room in the bag".
    std::string BagText() const;
    // The steps the ways are made of.
    bool CloseMissions();
    bool PressStep(std::string_view nameOrLabel, std::string why);
    // Drives to the nearest thing of that name in sight (turning to look for it) until the
    // interact button offers it, and presses the button.
    bool Visit(std::string_view name);
    // A window of choices (where to learn something, how a mission felt): the choice by its
    // label, then the window's confirm button (which works once a choice is on).
    bool Choose(std::string_view choice, std::string_view confirm);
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
    // The finished line: the run ends here.
    void Finish();
    void Progress(std::string task) { watch_.Progress(Now(), std::move(task)); }

    struct ListedMission {
        std::string title;
        bool done = false;
    };
    std::vector<ListedMission> ListedMissions() const;
    bool MissionsWindowShown() const;
    // Whether a completion popup's reward is on the screen.
    bool RewardShown() const;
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
    MaterialNeeds needs_;
    // The pictures of the needs the details showed as not yet met (the store's cells show the same).
    std::set<std::string> shortPictures_;
    std::set<std::string> pickedOptions_;
    QuestionAnswerer answerer_;
    double waitUntil_ = 0;
    std::string endLine_;
    MadeUpAccount account_ = MadeUpAccount::New();
    Way accountWay_;
    int accountStep_ = 0;
    bool accountKept_ = false;
    bool foundSignedIn_ = false;
    std::chrono::steady_clock::time_point signUpSentAt_;
    mutable std::vector<SeenButton> buttons_;
    mutable bool buttonsLooked_ = false;
    mutable std::vector<std::string> texts_;
    mutable bool textsLooked_ = false;
};

}  // namespace bot
