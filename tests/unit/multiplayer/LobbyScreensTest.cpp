// The lobby screens' own rules, without a room service: what a level cell shows for the
// player's completed online levels, the code tab's refusals, and the locked-level message.
// The screens against the real room service are in tests/integration/OnlineLobbyTest.cpp.
#include <gtest/gtest.h>

#include "core/SaveLoad.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "multiplayer/JoinPrivateRoom.h"
#include "multiplayer/MultiPlayersWindow.h"
#include "multiplayer/OnlineCell.h"

using namespace engine;
using UI::JoinPrivateRoom;
using UI::OnlineCell;

namespace {

// Builds a level cell by hand, with its lock, check mark, button and label, so a test can call
// setView and read the result from the parts.
struct CellFixture {
    World world;
    OnlineCell* cell = nullptr;
    GameObject* lock = nullptr;
    GameObject* check = nullptr;
    Button* button = nullptr;
    Text* name = nullptr;

    CellFixture() {
        GameObject* root = world.CreateGameObject("OnlineCell");
        button = root->AddComponent<Button>();
        lock = world.CreateGameObject("Lock");
        check = world.CreateGameObject("Check");
        GameObject* label = world.CreateGameObject("Name");
        name = label->AddComponent<Text>();
        for (GameObject* child : {lock, check, label}) child->transform().SetParent(&root->transform());
        cell = root->AddComponent<OnlineCell>();
        cell->Lock = lock;
        cell->check = check;
        cell->button = button;
        cell->nameText = name;
        cell->Awake();  // again, now that its references are set: the button reaches OnClick
    }
};

// Makes a level from a plain number; the name is derived from it so that a cell showing the wrong
// level is noticed.
Missions::OnlineQuestSo Level(int id) {
    Missions::OnlineQuestSo level;
    level.OnlineID = static_cast<Missions::OnlineID>(id);
    level.name = "level " + std::to_string(id);
    return level;
}

}  // namespace

TEST(OnlineCell, ShowsLockedOpenOrDoneFromTheCompletedLevels) {
    using State = OnlineCell::State;
    struct Case {
        std::vector<int> done;
        int level;
        State state;
    };
    // A level is Done when its own number is in the list, otherwise Open when it is level 1 or the
    // number before it is in the list, otherwise Locked. The list may have gaps: {3} makes 3 Done
    // and opens 4 although 1 and 2 are absent, while {5} does nothing for 4.
    const std::vector<Case> cases = {
        {{}, 1, State::Open},     {{}, 2, State::Locked},         {{1}, 1, State::Done},
        {{1}, 2, State::Open},    {{1}, 3, State::Locked},        {{1, 2}, 2, State::Done},
        {{1, 2}, 3, State::Open}, {{1, 2, 3, 4}, 5, State::Open}, {{1, 2, 3, 4, 5}, 5, State::Done},
        {{3}, 3, State::Done},    {{3}, 4, State::Open},          {{5}, 4, State::Locked},
    };
    for (const Case& c : cases) {
        // The state is read from the shared save data, so it has to be set before the view is.
        Managers::SaveLoad::gameData.onlineDoneLevels = c.done;
        CellFixture f;
        const Missions::OnlineQuestSo level = Level(c.level);
        f.cell->setView(level);
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(OnlineCell::StateOf(level), c.state);
        EXPECT_EQ(f.lock->activeSelf(), c.state == State::Locked);
        EXPECT_EQ(f.check->activeSelf(), c.state == State::Done);
        EXPECT_EQ(f.button->interactable, c.state != State::Locked);
        EXPECT_EQ(f.name->text, level.name);
    }
    // The save data is shared by the whole process; resetting it keeps the last row from unlocking
    // levels in later tests.
    Managers::SaveLoad::gameData.onlineDoneLevels = {};
}

TEST(OnlineCell, APickedCellTellsItsLevelButALockedOneNever) {
    Managers::SaveLoad::gameData.onlineDoneLevels = {1};
    CellFixture f;
    std::vector<int> picked;
    // With level 1 done, level 2 is open, and level 3 is locked because 2 is not in the list.
    const Missions::OnlineQuestSo open = Level(2), locked = Level(3);
    f.cell->click = [&](const Missions::OnlineQuestSo& level) { picked.push_back(static_cast<int>(level.OnlineID)); };

    f.cell->setView(open);
    EXPECT_TRUE(f.button->Press());
    f.cell->setView(locked);
    EXPECT_FALSE(f.button->Press()) << "not interactable";
    // Calls the handler directly, past the disabled button: OnClick has to check the lock itself,
    // or the locked level would be added to picked.
    f.cell->OnClick();  // reached some other way
    EXPECT_EQ(picked, std::vector<int>{2});
    Managers::SaveLoad::gameData.onlineDoneLevels = {};
}

// Sets up the code tab with its input field and error text, and records in asked every room code
// the tab sends out. The error text starts hidden, so a visible one means the tab has shown it.
class JoinPrivateRoomTest : public ::testing::Test {
protected:
    JoinPrivateRoomTest() {
        GameObject* tab = world.CreateGameObject("JoinPrivateRoom");
        input = world.CreateGameObject("CodeInput")->AddComponent<InputField>();
        error = world.CreateGameObject("ErrorText")->AddComponent<Text>();
        error->gameObject().SetActive(false);
        code = tab->AddComponent<JoinPrivateRoom>();
        code->roomNameInput = input;
        code->errorText = error;
        // Run by hand once the references are in place, since the component was added before they
        // existed.
        code->Awake();
        code->onJoinPrivate.AddListener(this, [this](const std::string& room) { asked.push_back(room); });
    }

    World world;
    InputField* input = nullptr;
    Text* error = nullptr;
    JoinPrivateRoom* code = nullptr;
    std::vector<std::string> asked;
};

TEST_F(JoinPrivateRoomTest, AnEmptyOrBlankCodeIsRefusedWithTheFieldMessage) {
    for (const char* typed : {"", "   "}) {
        input->SetText(typed);
        code->Join();
        EXPECT_TRUE(error->gameObject().activeSelf());
        EXPECT_EQ(error->text, JoinPrivateRoom::kEmptyField);
        EXPECT_EQ(error->color, Color::red);
    }
    // Neither the empty code nor the one made of spaces may reach the listener.
    EXPECT_TRUE(asked.empty());
    input->SetText(" 1712345678 ");
    code->Join();
    EXPECT_EQ(asked, std::vector<std::string>{"1712345678"}) << "trimmed";
}

TEST_F(JoinPrivateRoomTest, ARefusedCodeBlocksTheButtonUntilTheCodeChanges) {
    input->SetText("1712345678");
    // Stands in for the refusal a room service would send back: the message is shown and canJoin
    // drops, which is what stops the two Join calls below.
    code->SetError("Room does not exist");
    EXPECT_FALSE(code->canJoin);
    EXPECT_EQ(error->text, "Room does not exist");
    code->Join();
    code->Join();
    EXPECT_TRUE(asked.empty()) << "pressing again does not ask again";

    input->SetText("");
    code->Join();
    EXPECT_EQ(error->text, JoinPrivateRoom::kEmptyField) << "the empty-field message still comes";

    // Typing alone lifts the block and hides the message; both are checked before Join is pressed
    // again.
    input->SetText("1712345679");
    EXPECT_TRUE(code->canJoin) << "a new code is a new attempt";
    EXPECT_FALSE(error->gameObject().activeSelf());
    code->Join();
    EXPECT_EQ(asked, std::vector<std::string>{"1712345679"});
}

TEST(MultiPlayersWindow, TheLockedLevelMessagePutsTheLevelBetweenItsTwoTexts) {
    // The number follows the first text without a space, and the second text ends in one; the
    // comparison is exact, so both belong to the message.
    EXPECT_EQ(UI::MultiPlayersWindow::LockedLevelMessage(4), "لا يمكنك لعب المهمة رقم4 بعد ");
    EXPECT_EQ(UI::MultiPlayersWindow::LockedLevelMessage(12), "لا يمكنك لعب المهمة رقم12 بعد ");
}
