#include "bot/PlayerBot.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "bot/PinPuzzleSolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace bot {
namespace {

// The base's door to the planet; standing this close to it, the robot is on its mat.
constexpr std::string_view kBaseDoor = "PlanetDoor";
constexpr float kAtDoorMetres = 2.0f;

// The ghost of a placement, under the placement object.
constexpr std::string_view kPlacement = "PlacebleObject";

// A child looks at what a tap did before tapping again, and looks at the screen about ten
// times a second (the fingers stay where they are in between).
constexpr double kAfterTapSeconds = 0.5;
constexpr double kLookEverySeconds = 0.1;
// After the last step of a mission's way, a child waits to see it done before looking again.
constexpr double kPatienceSeconds = 4;
// Near enough to a thing that its offer should show.
constexpr float kVisitMetres = 1.5f;
// While the robot carries something the interact button shows this icon and gives it up.
constexpr std::string_view kBusyIcon = "action_busy";

// The texts of the completion popups.
constexpr std::string_view kMissionDone = "أحسنت! أنجزت المهمة";
constexpr std::string_view kLastMissionDone = "مبروك! أنجزت كل المهمات وأنقذت المستعمرة";
// The finish window's title, the end of the game.
constexpr std::string_view kFinishTitle = "مبروك! أنقذت المستعمرة";
// The feeling window's question, the face a child picks and the window's confirmation.
constexpr std::string_view kFeelingQuestion = "كيف شعرت وأنت تنقذ نباتات الدفيئة؟";
constexpr std::string_view kHappy = "سعيد";
// The pin puzzle's button that opens the solved box, and its way back to the start.
constexpr std::string_view kOpenBox = "افتح الصندوق";
constexpr std::string_view kPuzzleAgain = "من جديد";
// A completion popup's reward reads "+20" and the Marvoltite's picture.
constexpr std::string_view kRewardEnd = " <sprite=0>";
// The labels a child presses to get a message out of the way, in the order it tries them.
constexpr std::string_view kDismissLabels[] = {"حسنًا", "متابعة", "إغلاق", "تأكيد", "Close"};
// The base's welcome, shown to a new player.
constexpr std::string_view kWelcome = "مرحبًا بك في مارفولت!";
// The missions window's title, and its way back from a mission's details to the list.
constexpr std::string_view kMissionsTitle = "المهمات";
constexpr std::string_view kBack = "رجوع";
// The box of the narrator's and the characters' lines.
constexpr std::string_view kDialogueBox = "TextBox";
// A store cell's button, and its picture of what it sells.
constexpr std::string_view kBuy = "اشترِ";
constexpr std::string_view kStoreCellPicture = "Icon";
// A need's picture in its row of a mission's details, beside its count.
constexpr std::string_view kNeedPicture = "Req. Image";
// The analysis window: its way from the sample's picture to the options, which are its cells.
constexpr std::string_view kAnalysisWindow = "AnalyzeWindow";
constexpr std::string_view kAnalyse = "حلّل";
constexpr std::string_view kOptionCell = "Item ";
// The answer that takes a station's offer (a repair, a building).
constexpr std::string_view kYes = "نعم";
// A mission's details: the count under each need's picture, and the start of a build.
constexpr std::string_view kNeedCount = "Req. Number";
constexpr std::string_view kGetToolsBox = "خذ صندوق الأدوات";
// The popup of a pile that does not fit in the bag.
constexpr std::string_view kBagFull = "لايوجد سعة بالمخزن";
// The question and choice windows: the row of the question's answers, and the confirm button.
constexpr std::string_view kAnswersRow = "Answers";
constexpr std::string_view kConfirm = "تأكيد";
// Near enough to a thing that the interact button's offer is its own and no other's.
constexpr float kReachMetres = 3.0f;
// The source-information window's first choice.
constexpr std::string_view kAskAnExpert = "أسأل خبيرًا";
// The seed delivery's row in the missions window, and its start button.
constexpr std::string_view kDeliverSeedsTitle = "أوصل البذور";
constexpr std::string_view kGetSeeds = "خذ صندوق البذور";

// Where a thing is on the ground, its height left out.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }
// The base's terminal to the online lobby, where the account tabs are; in the lobby, the way
// from the sign-in tab to the sign-up tab, the account panel with its sign-out button, and the
// way back.
constexpr std::string_view kOnlineTerminal = "OnlineTerminal";
constexpr std::string_view kToSignUp = "ToSignUp";
constexpr std::string_view kUserInfo = "UserInfo";
constexpr std::string_view kSignOut = "SignOut";
constexpr std::string_view kBackToBase = "BackToBase";

// The missions window names its rows "Mission0", "Mission1", ...
bool IsMissionRow(const engine::GameObject& object) {
    const std::string& name = object.name;
    return name.size() > 7 && name.compare(0, 7, "Mission") == 0 && std::isdigit(static_cast<unsigned char>(name[7]));
}

}  // namespace

PlayerBot::PlayerBot(engine::World& world, engine::ScriptedInput& touch, LineSink out, double stuckSeconds)
    : world_(world), touch_(touch), out_(std::move(out)), screen_(world), driver_(world, touch), watch_(stuckSeconds) {
    // The count starts when the bot starts, not when the world did.
    Progress("the start");
}

double PlayerBot::Now() const { return world_.unscaledTime(); }

engine::EventSystem* PlayerBot::Events() const { return engine::EventSystem::Of(world_); }

// The buttons on the screen are gathered once a look: the bot reads the screen, then acts.
const std::vector<PlayerBot::SeenButton>& PlayerBot::Buttons() const {
    if (buttonsLooked_) return buttons_;
    buttonsLooked_ = true;
    buttons_.clear();
    for (engine::Button* button : world_.FindObjectsOfType<engine::Button>())
        buttons_.push_back({button, button->gameObject().name, engine::UiQuery::LabelOf(button->gameObject())});
    return buttons_;
}

bool PlayerBot::Pressable(engine::Button& button) const {
    engine::EventSystem* events = Events();
    return events && button.IsInteractable() && ScreenReader::Visible(button.gameObject()) &&
           engine::UiQuery(*events).IsReachable(button);
}

engine::Button* PlayerBot::PressableButton(std::string_view nameOrLabel) const {
    for (const SeenButton& seen : Buttons())
        if ((seen.name == nameOrLabel || seen.label == nameOrLabel) && Pressable(*seen.button)) return seen.button;
    return nullptr;
}

const std::vector<std::string>& PlayerBot::Texts() const {
    if (!textsLooked_) {
        texts_ = screen_.Texts();
        textsLooked_ = true;
    }
    return texts_;
}

bool PlayerBot::Shows(std::string_view text) const {
    const auto& texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool PlayerBot::ShowsSome(std::string_view words) const {
    const auto& texts = Texts();
    return std::any_of(texts.begin(), texts.end(), [words](const std::string& t) { return t.find(words) != std::string::npos; });
}

bool PlayerBot::CanPress(std::string_view nameOrLabel) const { return PressableButton(nameOrLabel) != nullptr; }

bool PlayerBot::InteractOffered() const {
    const engine::Button* button = PressableButton("InteractButton");
    const auto* icon = button ? button->gameObject().GetComponent<engine::Image>() : nullptr;
    return button && !(icon && icon->sprite.find(kBusyIcon) != std::string::npos);
}

bool PlayerBot::Press(std::string_view nameOrLabel) {
    engine::Button* button = PressableButton(nameOrLabel);
    return button && Click(*button, nameOrLabel);
}

bool PlayerBot::Click(engine::Button& button, std::string_view what) {
    // The thumbs come off the joystick for a tap: held across a tap that changes the scene, the
    // new scene's joystick would never feel them pressed.
    driver_.Release();
    engine::UiQuery ui(*Events());
    if (!ui.Click(button)) return false;
    AfterTap(fmt::format("pressed \"{}\"", what));
    return true;
}

void PlayerBot::AfterTap(const std::string& what) {
    buttonsLooked_ = textsLooked_ = false;
    engine::Debug::Log("Autoplay: " + what);
    waitUntil_ = Now() + kAfterTapSeconds;
}

bool PlayerBot::TypeInto(std::string_view field, const std::string& text) {
    engine::EventSystem* events = Events();
    if (!events || !engine::UiQuery(*events).Type(field, text)) {
        watch_.Blocked(fmt::format("the field {} takes no typing", field));
        return false;
    }
    // What was typed stays out of the log: it may be the password.
    AfterTap(fmt::format("typed into \"{}\"", field));
    return true;
}

bool PlayerBot::Tap(std::string_view control) {
    engine::EventSystem* events = Events();
    if (!events || !engine::UiQuery(*events).Click(control)) {
        watch_.Blocked(fmt::format("the {} cannot be pressed", control));
        return false;
    }
    AfterTap(fmt::format("pressed \"{}\"", control));
    return true;
}

std::string PlayerBot::StoppedLine() const {
    return fmt::format("autoplay stopped at {} s of game time: {} of {} missions done, on {}", std::lround(Now()), missionsDone(),
                       MissionChain::kCount, watch_.task());
}

PlayerBot::Outcome PlayerBot::Step() {
    if (phase_ == Phase::Finish) return Outcome::Finished;
    if (auto stuck = watch_.Check(Now())) {
        driver_.Release();
        endLine_ = *stuck;
        LogScreen();
        return Outcome::Stuck;
    }
    if (Now() < nextLook_) return Outcome::Playing;
    nextLook_ = Now() + kLookEverySeconds;
    buttonsLooked_ = textsLooked_ = false;
    if (PassScreens() || KeepAccount()) return Outcome::Playing;
    switch (phase_) {
        case Phase::ReadMissions: ReadMissions(); break;
        case Phase::ChooseMission: ChooseMission(); break;
        case Phase::Play: Play(); break;
        case Phase::Finish: break;
    }
    return phase_ == Phase::Finish ? Outcome::Finished : Outcome::Playing;
}

// What the bot saw when it gave up, for whoever mends the game next.
void PlayerBot::LogScreen() const {
    std::string texts;
    for (const std::string& text : screen_.Texts()) texts += " | " + text;
    engine::Debug::Logf("Autoplay: the screen shows{}", texts);
    if (const engine::GameObject* robot = screen_.Robot()) {
        const engine::Vector3 at = robot->transform().position();
        const engine::Vector3 facing = RobotDriver::Facing(*robot);
        engine::Debug::Logf("Autoplay: the robot stands at ({:.1f}, {:.1f}) facing ({:.2f}, {:.2f})", at.x, at.z, facing.x,
                            facing.z);
    }
    if (engine::EventSystem* events = Events()) {
        std::string buttons;
        for (const std::string& label : engine::UiQuery(*events).ReachableButtons()) buttons += " | " + label;
        engine::Debug::Logf("Autoplay: the buttons in reach are{}", buttons);
    }
}

bool PlayerBot::PassScreens() {
    if (Now() < waitUntil_) return true;
    // The last mission's message closes by itself (perhaps while the bot waited to see the
    // mission done) and the finish window follows: either tells that the last one is done.
    if (Shows(kLastMissionDone) || Shows(kFinishTitle)) NoteDone(std::string(MissionChain::Last().title));
    if (Shows(kFinishTitle)) {
        Finish();
        return true;
    }
    if (Shows(kLastMissionDone)) {
        watch_.Blocked("the last mission's message does not make way for the finish window");
        return true;
    }
    if (Shows(kFeelingQuestion)) {
        AnswerFeeling();
        return true;
    }
    // A completion popup: a major mission's has a title and a button, a small one only its
    // reward and goes by itself; either way the missions window tells which mission it was for.
    if (Shows(kMissionDone) || RewardShown()) {
        phase_ = Phase::ReadMissions;
        for (std::string_view label : kDismissLabels)
            if (Press(label)) return true;
        watch_.Blocked("the completion message does not go away");
        return true;
    }
    if (ShowsSome(kWelcome)) {
        if (Press("Close")) Progress("welcomed");
        else watch_.Blocked("the welcome cannot be closed");
        return true;
    }
    // A line of the narrator or a character: a tap on its box goes on (a question waits for
    // its answer, which is the mission's to give).
    if (LineShown() && !CanPress(kYes) && Press(kDialogueBox)) return true;
    if (Press("StartButton") || Press("تخطَّ")) {
        Progress("the start");
        return true;
    }
    return false;
}

// A child picks a face, then confirms it.
void PlayerBot::AnswerFeeling() {
    if (Choose(kHappy, kConfirm)) Progress("the feeling told");
}

bool PlayerBot::RewardShown() const {
    const auto& texts = Texts();
    return std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.size() > kRewardEnd.size() && text.front() == '+' &&
               text.compare(text.size() - kRewardEnd.size(), kRewardEnd.size(), kRewardEnd) == 0;
    });
}

bool PlayerBot::KeepAccount() {
    if (accountKept_) return false;
    if (accountWay_.empty()) {
        // A child's first look at the base between missions, once the missions window has told
        // that the game is not played to its end yet.
        if (phase_ != Phase::ChooseMission || !InBase()) return false;
        accountWay_ = AccountWay();
        Progress("the account");
    }
    if (accountWay_[size_t(accountStep_)]()) {
        ++accountStep_;
        Progress(fmt::format("the account: step {}", accountStep_ + 1));
        if (accountStep_ == int(accountWay_.size())) {
            accountKept_ = true;
            accountWay_.clear();
            // The missions window was closed on the way: it is read again.
            phase_ = Phase::ReadMissions;
        }
    }
    return true;
}

// Through the online terminal to the lobby, where the game shows the account it is signed in to
// (restarted on a save that holds one) or the sign-in tab, from which the sign-up tab opens.
PlayerBot::Way PlayerBot::AccountWay() {
    auto unlessSignedIn = [this](std::function<bool()> step) {
        return [this, step = std::move(step)] { return foundSignedIn_ || step(); };
    };
    return {[this] { return CloseMissions(); }, [this] { return Visit(kOnlineTerminal); },
            [this] {
                if (SignedIn()) {
                    foundSignedIn_ = true;
                    out_(fmt::format("autoplay is signed in as {}", ShownPlayerName()));
                    return true;
                }
                if (Press(kToSignUp)) return true;
                watch_.Blocked("the lobby shows neither an account nor the way to make one");
                return false;
            },
            unlessSignedIn([this] { return TypeInto("Username", account_.name); }),
            unlessSignedIn([this] { return TypeInto("Email", account_.email); }),
            unlessSignedIn([this] { return TypeInto("Password", account_.password); }),
            // The terms toggle; the tap also ends the password's edit.
            unlessSignedIn([this] { return Tap("Agree"); }), unlessSignedIn([this] {
                signUpSentAt_ = std::chrono::steady_clock::now();
                return PressStep("SignUpButton", "the sign-up button cannot be pressed");
            }),
            unlessSignedIn([this] { return SignUpAnswered(); }),
            [this] { return PressStep(kBackToBase, "the lobby has no way back to the base"); },
            [this] {
                if (!InBase()) watch_.Blocked("the base does not come back after the lobby");
                return InBase();
            }};
}

// Signed in, the lobby shows the player's name and the sign-out button.
bool PlayerBot::SignedIn() const { return CanPress(kSignOut); }

bool PlayerBot::SignUpAnswered() {
    if (SignedIn()) {
        out_(fmt::format("autoplay signed up as {} ({})", account_.name, account_.email));
        return true;
    }
    // The answer takes the service's time, not the game's: a headless game runs hundreds of game
    // seconds while the password is hashed, so the wait (and the stuck watch) counts real time.
    if (std::chrono::steady_clock::now() - signUpSentAt_ < kSignUpAnswerTime) {
        Progress("the account: waiting for the sign-up's answer");
        return false;
    }
    // As a child without a connection: the game goes on, the account does not come.
    LogScreen();
    out_("autoplay could not sign up: the lobby shows no account; playing on without one");
    return true;
}

std::string PlayerBot::ShownPlayerName() const {
    const engine::GameObject* info = world_.Find(kUserInfo);
    const engine::Transform* name = info ? info->transform().Find("Name") : nullptr;
    const engine::Text* label = name ? name->gameObject().GetComponent<engine::Text>() : nullptr;
    return label && ScreenReader::Visible(label->gameObject()) ? label->text : std::string("a name not shown");
}

bool PlayerBot::LineShown() const {
    const engine::GameObject* box = world_.Find(kDialogueBox);
    const engine::Text* line = box ? box->GetComponentInChildren<engine::Text>() : nullptr;
    return line && !line->text.empty() && ScreenReader::Visible(line->gameObject());
}

std::vector<PlayerBot::ListedMission> PlayerBot::ListedMissions() const {
    std::vector<ListedMission> listed;
    for (const SeenButton& seen : Buttons()) {
        const engine::GameObject& object = seen.button->gameObject();
        if (!IsMissionRow(object) || !ScreenReader::Visible(object)) continue;
        // A done mission's row is greyed and cannot be pressed.
        listed.push_back({seen.label, !seen.button->interactable});
    }
    return listed;
}

bool PlayerBot::MissionsWindowShown() const { return Shows(kMissionsTitle); }

void PlayerBot::ReadMissions() {
    if (!MissionsWindowShown()) {
        if (!Press("MissionsButton")) watch_.Blocked("the missions window cannot be opened");
        return;
    }
    if (ListedMissions().empty()) {
        // The window opened on a mission's details: back to the list.
        if (!Press(kBack)) watch_.Blocked("the missions window shows no list and no way back to it");
        return;
    }
    for (const ListedMission& row : ListedMissions()) {
        if (!row.done || !MissionChain::ByTitle(row.title) || done_.count(row.title)) continue;
        if (firstRead_) done_.insert(row.title);  // done before this run
        else NoteDone(row.title);
    }
    if (firstRead_ && !done_.empty())
        out_(fmt::format("autoplay continues: {} of {} missions done", missionsDone(), MissionChain::kCount));
    firstRead_ = false;
    if (missionsDone() == MissionChain::kCount) {
        // Every mission ticked (a run cut off after the last was saved): the game is played.
        Finish();
        return;
    }
    phase_ = Phase::ChooseMission;
}

void PlayerBot::ChooseMission() {
    for (const ListedMission& row : ListedMissions()) {
        const ChainMission* mission = MissionChain::ByTitle(row.title);
        if (row.done || !mission) continue;
        if (!Press(row.title)) {
            watch_.Blocked(fmt::format("the mission \"{}\" cannot be chosen in the missions window", row.title));
            return;
        }
        if (current_ != mission) {
            furthestStep_ = 0;
            answerer_.NewQuestion();
            Progress(std::string(mission->name));
        }
        current_ = mission;
        way_ = WayOf(*mission);
        step_ = 0;
        phase_ = Phase::Play;
        return;
    }
    watch_.Blocked("the missions window offers no mission");
}

void PlayerBot::Finish() {
    endLine_ = fmt::format("autoplay finished: {} of {} missions in {} s of game time", missionsDone(), MissionChain::kCount,
                           std::lround(Now()));
    out_(endLine_);
    phase_ = Phase::Finish;
}

void PlayerBot::NoteDone(const std::string& title) {
    if (!done_.insert(title).second) return;
    const ChainMission* mission = MissionChain::ByTitle(title);
    out_(fmt::format("mission {}/{} done: {} at {} s", missionsDone(), MissionChain::kCount, mission->name, std::lround(Now())));
    Progress(std::string(mission->name) + " done");
}

bool PlayerBot::InBase() const { return world_.Find(kBaseDoor) != nullptr; }

void PlayerBot::GoToPlanet() {
    if (MissionsWindowShown()) {
        if (!Press("Close")) watch_.Blocked("the missions window cannot be closed");
        return;
    }
    if (leavingBase_) {
        watch_.Blocked("the base's door was opened but the planet does not come");
        return;
    }
    const auto door = screen_.SeenAt(kBaseDoor);
    if (!door) {
        watch_.Blocked("the base's door is not in sight");
        return;
    }
    const RobotDriver::Drive drive = driver_.Towards(*door, kAtDoorMetres);
    if (drive == RobotDriver::Drive::NoControls) watch_.Blocked("the joystick is not on the screen");
    // On the way the terminals offer themselves too: only the door's offer is taken.
    if (drive == RobotDriver::Drive::Moving) {
        watch_.Blocked("on the way to the base's door, the robot does not get there");
        return;
    }
    if (Press("InteractButton")) {
        leavingBase_ = true;
        Progress("going to the planet");
    } else {
        watch_.Blocked("at the base's door, but no button opens it");
    }
}

void PlayerBot::Play() {
    if (InBase() && !workInBase_) return GoToPlanet();
    if (leavingBase_) {
        // On the planet: the missions window tells again what to do.
        leavingBase_ = false;
        phase_ = Phase::ReadMissions;
        Progress("on the planet");
        return;
    }
    if (way_.empty()) {
        watch_.Blocked(fmt::format("the bot has no way to play {} yet", current_->name));
        return;
    }
    if (step_ >= int(way_.size())) {
        // Every step done: the missions window tells whether the mission is (and else it is
        // played again from its first step).
        watch_.Blocked("every step was done but the mission is not");
        phase_ = Phase::ReadMissions;
        waitUntil_ = Now() + kPatienceSeconds;
        return;
    }
    if (way_[size_t(step_)]()) {
        ++step_;
        // Only a step further than before is progress: a way played again in a circle is not.
        if (step_ > furthestStep_) {
            furthestStep_ = step_;
            Progress(fmt::format("{}: step {}", current_->name, step_ + 1));
        }
    }
}

// The store is in the robot's window at the base's robot terminal: there the bot also picks a
// robot and its colours, as a child does on the way. Each step is passed when no tool is short.
PlayerBot::Way PlayerBot::BuyTool() {
    auto unlessMet = [this](std::function<bool()> step) {
        return [this, step = std::move(step)] { return !needs_.ToolShort() || step(); };
    };
    return {unlessMet([this] { return GoHome(); }),
            unlessMet([this] { return Visit("RobotTerminal"); }),
            unlessMet([this] { return PressStep("Next", "the robot window shows no other robot"); }),
            unlessMet([this] { return PressStep("ColorButton", "the robot window has no colours"); }),
            unlessMet([this] { return PressStep("Swatch3", "no colour can be chosen"); }),
            unlessMet([this] { return PressStep("ToolsStoreButton", "the tools store cannot be opened"); }),
            unlessMet([this] { return BuyNeededTool(); }),
            unlessMet([this] { return PressStep("Close", "the robot window cannot be closed"); }),
            [this] {
                workInBase_ = false;
                return !InBase();
            }};
}

PlayerBot::Way PlayerBot::Build(std::string_view site, std::vector<std::string_view> sources) {
    auto unlessMet = [this](std::function<bool()> step) {
        return [this, step = std::move(step)] { return needs_.Met() || step(); };
    };
    return {[this, sources] { return ReadNeeds(sources); },
            unlessMet([this] { return CloseMissions(); }),
            [this] { return Collect(); },
            [this] { return TakeToolsBox(); },
            [this, site] { return Visit(site); },
            [this] { return PressStep(kYes, "the building is not offered"); }};
}

PlayerBot::Way PlayerBot::Repair(std::string_view station, std::vector<std::string_view> sources) {
    Way way{[this, sources] { return ReadNeeds(sources); }, [this] { return CloseMissions(); }};
    for (auto& step : BuyTool()) way.push_back(std::move(step));
    way.push_back([this] { return Collect(); });
    way.push_back([this, station] { return Visit(station); });
    way.push_back([this] { return PressStep(kYes, "the repair is not offered"); });
    return way;
}

PlayerBot::Way PlayerBot::Ask(std::string_view robotArea) {
    return {[this] { return CloseMissions(); }, [this, robotArea] { return Visit(robotArea); }, [this] { return Answer(); }};
}

std::vector<engine::Button*> PlayerBot::AnswerButtons() const {
    std::vector<engine::Button*> answers;
    for (const SeenButton& seen : Buttons()) {
        const engine::Transform* cell = seen.button->transform().parent();
        const engine::Transform* row = cell ? cell->parent() : nullptr;
        if (row && row->gameObject().name == kAnswersRow && Pressable(*seen.button)) answers.push_back(seen.button);
    }
    return answers;
}

bool PlayerBot::Answer() {
    const std::vector<engine::Button*> answers = AnswerButtons();
    const QuestionAnswerer::Act act = answerer_.Next(int(answers.size()), LineShown() && CanPress(kYes));
    bool done = false;
    switch (act) {
        case QuestionAnswerer::Act::Wait: watch_.Blocked("the question window does not open"); return false;
        case QuestionAnswerer::Act::OutOfAnswers: watch_.Blocked("every answer was tried and none was right"); return false;
        case QuestionAnswerer::Act::Choose: done = Click(*answers[size_t(answerer_.answer())], "an answer"); break;
        case QuestionAnswerer::Act::Confirm: done = Press(kConfirm); break;
        case QuestionAnswerer::Act::TryAgain: done = Press(kYes); break;
    }
    if (!done) return false;
    answerer_.Did(act);
    if (act == QuestionAnswerer::Act::Confirm)
        Progress(fmt::format("{}: answer {} confirmed", current_->name, answerer_.answer() + 1));
    return false;
}

// The details offer the tools box once everything is in the bag; after collecting, the
// missions window is opened again to see them.
bool PlayerBot::TakeToolsBox() {
    if (Press(kGetToolsBox)) return true;
    if (MissionsWindowShown()) watch_.Blocked("the details offer no tools box");
    else phase_ = Phase::ReadMissions;
    return false;
}

bool PlayerBot::GoHome() {
    workInBase_ = true;
    if (InBase()) return true;
    if (!Press("BaseButton") && !Press(kYes)) watch_.Blocked("no way back to the base");
    return false;
}

std::string PlayerBot::BagText() const {
    for (const SeenButton& seen : Buttons())
        if (seen.name == "InventoryButton") return seen.label;
    return {};
}

// The details of the chosen mission list its needs as "have/need" under each thing's picture.
bool PlayerBot::ReadNeeds(const std::vector<std::string_view>& sources) {
    shortPictures_.clear();
    for (const ScreenReader::ShownText& shown : screen_.ShownTextsOn(kNeedCount)) {
        int have = 0, need = 0;
        const engine::Transform* row = shown.object->transform().parent();
        if (row && std::sscanf(shown.text.c_str(), "%d/%d", &have, &need) == 2 && have < need)
            shortPictures_.insert(ScreenReader::PictureIn(row->gameObject(), kNeedPicture));
    }
    std::string why;
    if (needs_.Read(screen_.TextsOn(kNeedCount), sources, why)) return true;
    watch_.Blocked(std::move(why));
    return false;
}

bool PlayerBot::Collect() {
    const std::string pile = needs_.NextPile();
    if (pile.empty()) return true;
    if (ShowsSome(kBagFull)) {
        watch_.Blocked(fmt::format("the bag is full and the {} is still needed", pile));
        return false;
    }
    if (Visit(pile)) {
        needs_.Collected(pile);
        Progress(fmt::format("{}: collected from the {}", current_->name, pile));
    }
    return false;
}

// A child buys what the store shows with the picture of a need the details showed short.
bool PlayerBot::BuyNeededTool() {
    bool sold = false;
    for (const SeenButton& seen : Buttons()) {
        if (seen.label != kBuy) continue;
        const engine::Transform* cell = seen.button->transform().parent();
        if (!cell || !shortPictures_.count(ScreenReader::PictureIn(cell->gameObject(), kStoreCellPicture))) continue;
        sold = true;
        if (Pressable(*seen.button) && Click(*seen.button, kBuy)) return true;
    }
    watch_.Blocked(sold ? "the store has the tool the mission needs, but it cannot be bought"
                        : "the store does not show the tool the mission needs");
    return false;
}

std::vector<PlayerBot::SeenButton> PlayerBot::ButtonsIn(std::string_view window) const {
    std::vector<SeenButton> inside;
    for (const SeenButton& seen : Buttons()) {
        if (!ScreenReader::Visible(seen.button->gameObject())) continue;
        for (const engine::Transform* t = seen.button->transform().parent(); t; t = t->parent())
            if (t->gameObject().name == window) {
                inside.push_back(seen);
                break;
            }
    }
    return inside;
}

PlayerBot::Way PlayerBot::Analyse(std::string_view sample) {
    return {[this] { return CloseMissions(); }, [this, sample] { return Visit(sample); }, [this] { return AnswerAnalysis(); }};
}

// The sample's picture first, then its options: the child picks them in the order the window
// lists them until the window lets it confirm (it says how many it wants).
bool PlayerBot::AnswerAnalysis() {
    if (Press(kAnalyse)) {
        pickedOptions_.clear();
        return false;
    }
    const std::vector<SeenButton> inWindow = ButtonsIn(kAnalysisWindow);
    for (const SeenButton& seen : inWindow)
        if (seen.label == kConfirm && Pressable(*seen.button) && Click(*seen.button, kConfirm)) return true;
    for (const SeenButton& seen : inWindow) {
        if (seen.name.rfind(kOptionCell, 0) != 0 || pickedOptions_.count(seen.label) || !Pressable(*seen.button)) continue;
        if (Click(*seen.button, seen.label)) {
            pickedOptions_.insert(seen.label);
            return false;
        }
    }
    watch_.Blocked("the analysis window offers nothing more to pick or confirm");
    return false;
}

// A search: into the area, and a picture of it with the camera button the area offers.
PlayerBot::Way PlayerBot::Search(std::string_view area) {
    return {[this] { return CloseMissions(); }, [this, area] { return WalkInto(area); },
            [this] { return PressStep("InteractButton", "in the area, but its camera is not offered"); }};
}

PlayerBot::Way PlayerBot::WayOf(const ChainMission& mission) {
    const std::string_view name = mission.name;
    // From the missions window's details: start, then confirm the flag where it stands (the
    // placement starts inside the flag's area).
    if (name == "PlantFlag")
        return {[this] { return PressStep("ابدأ", "the flag's start button cannot be pressed"); },
                [this] { return PlaceIn("FlagArea"); }};
    if (name == "SearchCharge") return {[this] { return CloseMissions(); }, [this] { return Visit("OldChargeStation"); }};
    if (name == "SearchColony") return Search("NewColonyArea");
    if (name == "DigGreenhouse") {
        Way way{[this] { return ReadNeeds({MaterialNeeds::kStore}); }, [this] { return CloseMissions(); }};
        for (auto& step : BuyTool()) way.push_back(std::move(step));
        way.push_back([this] { return Visit("GreenhouseArea"); });
        way.push_back([this] { return PlaceIn("GreenhouseArea"); });
        return way;
    }
    if (name == "DonateMarvoltites")
        return {[this] { return CloseMissions(); }, [this] { return Visit("DonationRobotArea"); },
                // Its line first (the screens pass it), then its question: the child gives.
                [this] { return PressStep("Yes", "the donation robot asks for nothing"); }};
    if (name == "BuildChargeStation3") return Build("ChargeSite3", {"MetalRockPile", "PurpleRockPile"});
    if (name == "DeliverAirToBase") return Deliver("AirStation", "BaseStation");
    if (name == "DeliverAirToGreenhouse") return Deliver("AirStation", "Greenhouse");
    if (name == "LockedBox")
        return {[this] { return CloseMissions(); }, [this] { return Visit("LockedBoxArea"); },
                [this] { return SolvePinPuzzle(); }, [this] { return Visit("BaseStation"); }};
    if (name == "FixChargeStation") return Repair("OldChargeStation", {"BlueRockPile", "PurpleRockPile"});
    if (name == "ChooseCorrectTool") return Ask("HelperRobotArea");
    if (name == "BuildChargeStation1") return Build("ChargeSite1", {"MetalRockPile", "BlueRockPile"});
    if (name == "SearchWater") return Search("WaterArea");
    if (name == "BuildWaterStation") return Build("WaterSite", {"AluminumScrapPile", "PurpleRockPile"});
    if (name == "BuildGreenhouse") return Build("DugGreenhouse", {"GlassShardsPile", "AluminumScrapPile"});
    // The source-information window opens when the seed delivery is started: from the
    // details of this mission (which have no start button) back to the list, to the delivery.
    if (name == "InfoSource")
        return {[this] { return PressStep(kBack, "the mission's details have no way back to the list"); },
                [this] { return PressStep(kDeliverSeedsTitle, "the seed delivery cannot be chosen"); },
                [this] { return Choose(kAskAnExpert, kConfirm); }};
    if (name == "DeliverSeeds")
        return {[this] { return PressStep(kGetSeeds, "the seed box is not offered"); }, [this] { return Visit("Greenhouse"); }};
    if (name == "DeliverWaterToGreenhouse") return Deliver("WaterStation", "Greenhouse");
    if (name == "FixGreenHouse") return Repair("Greenhouse", {MaterialNeeds::kStore, "GlassShardsPile"});
    if (name == "ScanWaterArea") return Search("ScanWaterArea");
    if (name == "BuildChargeStation2") return Build("ChargeSite2", {"MetalRockPile", "BlueRockPile"});
    if (name == "PlaneAnalyze") return Analyse("PlaneSample");
    if (name == "SearchAir") return Search("AirArea");
    if (name == "ChooseCorrectTool2") return Ask("HelperRobotArea2");
    if (name == "BuildAirStation") return Build("AirSite", {"GlassShardsPile", "AluminumScrapPile"});
    if (name == "FixWaterStation") return Repair("WaterStation", {MaterialNeeds::kStore, "AluminumScrapPile"});
    if (name == "VehicleAnalyze") return Analyse("VehicleSample");
    return {};
}

// A delivery: what the first station gives, carried to the second and handed over there.
PlayerBot::Way PlayerBot::Deliver(std::string_view from, std::string_view to) {
    return {[this] { return CloseMissions(); }, [this, from] { return Visit(from); }, [this, to] { return Visit(to); }};
}

// The pins are moved by the arrows the board's picture asks for, read again after every arrow;
// once both lamps are lit the box opens.
bool PlayerBot::SolvePinPuzzle() {
    if (Press(kOpenBox)) return true;
    const auto board = PinPuzzleSolver::Read(world_);
    if (!board) {
        watch_.Blocked("the locked box shows no puzzle");
        return false;
    }
    const auto arrows = PinPuzzleSolver::Solve(*board);
    if (!arrows) {
        // The pins stand where no way leads on from: from the start again.
        if (!Press(kPuzzleAgain)) watch_.Blocked("the pins are stuck and the puzzle cannot be started again");
        return false;
    }
    if (arrows->empty()) watch_.Blocked("the pins are on their goals but the box does not open");
    else if (!Press(PinPuzzleSolver::ButtonOf(arrows->front()))) watch_.Blocked("the puzzle's arrows cannot be pressed");
    return false;
}

bool PlayerBot::Choose(std::string_view choice, std::string_view confirm) {
    if (Press(confirm)) return true;
    engine::EventSystem* events = Events();
    if (events && engine::UiQuery(*events).Click(choice)) {
        buttonsLooked_ = textsLooked_ = false;
        engine::Debug::Logf("Autoplay: chose \"{}\"", choice);
        waitUntil_ = Now() + kAfterTapSeconds;
    } else {
        watch_.Blocked(fmt::format("the choice \"{}\" cannot be made", choice));
    }
    return false;
}

bool PlayerBot::CloseMissions() {
    if (!MissionsWindowShown()) return true;
    if (!Press("Close")) watch_.Blocked("the missions window cannot be closed");
    return false;
}

bool PlayerBot::PressStep(std::string_view nameOrLabel, std::string why) {
    if (Press(nameOrLabel)) return true;
    watch_.Blocked(std::move(why));
    return false;
}

bool PlayerBot::PlaceIn(std::string_view area) {
    if (CanPress("Yes")) {
        driver_.Release();
        return Press("Yes");
    }
    const auto ghost = screen_.SeenAt(kPlacement);
    if (!ghost) {
        watch_.Blocked("the thing to place is not in sight");
        return false;
    }
    const auto goal = Spot(area);
    if (!goal) {
        // Not in view yet: away from the base, the way the view looks, until it shows.
        driver_.Push({0, 1});
        watch_.Blocked(fmt::format("the {} never came in sight", area));
        return false;
    }
    // Seen from above: up on the joystick is north on the ground.
    const engine::Vector2 way{goal->x - ghost->x, goal->z - ghost->z};
    const float distance = way.Magnitude();
    if (distance < 0.01f) {
        watch_.Blocked("the ghost is in its area but the placement cannot be confirmed");
        return false;
    }
    if (driver_.Push(way * (std::min(1.0f, distance / 2) / distance)) == RobotDriver::Drive::NoControls)
        watch_.Blocked("the joystick is not on the screen");
    return false;
}

std::optional<engine::Vector3> PlayerBot::Spot(std::string_view name) {
    if (const auto seen = screen_.SeenAt(name)) {
        remembered_.insert_or_assign(std::string(name), *seen);
        return seen;
    }
    const auto memory = remembered_.find(name);
    if (memory == remembered_.end()) return std::nullopt;
    return memory->second;
}

bool PlayerBot::WalkInto(std::string_view area) {
    const auto at = Spot(area);
    if (!at) {
        driver_.LookAround();
        watch_.Blocked(fmt::format("the {} is nowhere in sight", area));
        return false;
    }
    switch (driver_.Towards(*at, kVisitMetres)) {
        case RobotDriver::Drive::Arrived: return true;
        case RobotDriver::Drive::NoControls: watch_.Blocked("the joystick is not on the screen"); return false;
        default: watch_.Blocked(fmt::format("on the way to the {}", area)); return false;
    }
}

bool PlayerBot::Visit(std::string_view name) {
    std::vector<engine::Vector3> seen = screen_.AllSeenAt(name);
    const auto memory = remembered_.find(name);
    if (!seen.empty()) remembered_.insert_or_assign(std::string(name), seen.front());
    // Out of sight on the way (turned aside round a boulder), the way to it is remembered.
    else if (memory != remembered_.end()) seen.push_back(memory->second);
    if (seen.empty()) {
        driver_.LookAround();
        watch_.Blocked(fmt::format("no {} in sight", name));
        return false;
    }
    const RobotDriver::Drive drive = driver_.Towards(seen.front(), kVisitMetres);
    // Where it was is reached and it is not there (a pile taken away): looked for anew.
    if (drive == RobotDriver::Drive::Arrived && screen_.AllSeenAt(name).empty()) remembered_.erase(std::string(name));
    if (drive == RobotDriver::Drive::NoControls) watch_.Blocked("the joystick is not on the screen");
    // On the way other things offer themselves (a pile passed by, the build's cancel): only
    // the offer at the thing itself is taken.
    const engine::GameObject* robot = screen_.Robot();
    const bool atIt = drive == RobotDriver::Drive::Arrived ||
                      (robot && Flat(robot->transform().position() - seen.front()).Magnitude() <= kReachMetres);
    if (!atIt || !InteractOffered()) {
        if (drive == RobotDriver::Drive::Arrived) watch_.Blocked(fmt::format("at the {}, but nothing is offered", name));
        return false;
    }
    driver_.Release();
    return Press("InteractButton");
}

}  // namespace bot
