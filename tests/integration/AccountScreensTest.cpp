// The account screens against the real marvolt-service, driven as a player drives them: typing
// into the fields of the shipped sign-in and sign-up tabs, pressing their buttons, answering the
// message window, and the settings window's account deletion. Which save wins after signing in,
// the upload after signing up, signing out, and a service that stops answering mid-upload.
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "CloudSaveFixture.h"
#include "engine/data/Prefabs.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "support/TempFolder.h"
#include "ui/CloudSaveFlow.h"
#include "ui/MessageWindow.h"
#include "ui/SaveProgressWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/SigninTab.h"
#include "ui/SignupTab.h"

namespace {

using namespace api_client_tests;
namespace fs = std::filesystem;

// Builds the account windows in the fixture's world and runs whole sign-up, sign-in, sign-out,
// reset and deletion flows against the service. The helpers type and press, then pump frames until
// the signed-in player's id is no longer 0. A flow that ends without a restart raises
// returnToStart, counted in backAtStart, while a restart shows as the GameManager instance going
// away. Tests then compare both sides: the static SaveLoad state and the data folder's files here,
// the stored save or the database rows there.
class AccountScreensTest : public CloudSaveFixture {
protected:
    void SetUp() override {
        CloudSaveFixture::SetUp();
        MakeScreens();
    }

    // The account screens as the multiplayer window holds them, from the shipped prefabs.
    void MakeScreens() {
        // Everything up to EndBatch is made and wired as one batch, so the flow has its two
        // windows and its listener before the first frame runs.
        world->BeginBatch();
        engine::GameObject* canvas = world->CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* screens = world->CreateGameObject("AccountScreens", &canvas->transform());
        screens->AddComponent<engine::RectTransform>();
        flow = screens->AddComponent<UI::CloudSaveFlow>();
        signin = engine::Instantiate("prefabs/hud/windows/SigninTab", &screens->transform())->GetComponent<UI::SigninTab>();
        signup = engine::Instantiate("prefabs/hud/windows/SignupTab", &screens->transform())->GetComponent<UI::SignupTab>();
        progressWindow = engine::Instantiate("prefabs/hud/windows/SaveProgressWindow", &canvas->transform())
                             ->GetComponent<UI::SaveProgressWindow>();
        settings =
            engine::Instantiate("prefabs/hud/windows/SettingsWindow", &canvas->transform())->GetComponent<UI::SettingsWindow>();
        engine::GameObject* message = world->CreateGameObject("MessageWindow", &canvas->transform());
        message->AddComponent<engine::RectTransform>();
        message->AddComponent<engine::Canvas>();
        message->AddComponent<engine::GraphicRaycaster>();
        message->AddComponent<engine::CanvasGroup>();
        messages = message->AddComponent<UI::MessageWindow>();
        flow->messageWindow = messages;
        flow->saveProgressWindow = progressWindow;
        flow->returnToStart.AddListener([this] { ++backAtStart; });
        world->EndBatch();
        Frame();
        // A fatal failure during SetUp makes GoogleTest skip the test body, so no test goes on
        // with one of these pointers null.
        ASSERT_TRUE(signin && signup && progressWindow && settings);
        // Passwords are typed into hidden fields.
        EXPECT_EQ(signin->passwordSignInText->contentType, engine::InputField::ContentType::Password);
        EXPECT_EQ(signup->passwordSignUpText->contentType, engine::InputField::ContentType::Password);
    }

    // Types into the field and leaves it, as a player does.
    static void Type(engine::InputField* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        field->ActivateInputField();
        field->SetText(text);
        field->DeactivateInputField();
    }
    static void Tap(engine::Button* button) {
        // An ASSERT_ macro returns from the function it stands in, which is why these helpers
        // return void. A failure ends the helper, and the test that called it continues.
        ASSERT_NE(button, nullptr);
        // Press reports whether the button took it, so a button that refuses fails here under its
        // object's name instead of as a timeout further on.
        ASSERT_TRUE(button->Press()) << button->gameObject().name << " could not be pressed";
    }
    // Returns as soon as the player id is set, which can be before the upload has ended. Tests
    // that need the end of the flow wait for backAtStart afterwards.
    void SignUpOnScreen(const std::string& email) {
        signup->Show(true);
        Type(signup->usernameSignUpText.Get(), "سمر");
        Type(signup->emailSignUpText.Get(), email);
        Type(signup->passwordSignUpText.Get(), "secret1");
        signup->agreeToggle->SetIsOn(true);
        Tap(signup->signUpButton.Get());
        ASSERT_TRUE(FramesUntil([] { return SaveLoad::gameData.player.id != 0; }));
    }
    // The password is the one SignUpOnScreen types, so the email alone picks an account made
    // there. The wait means something only if the id is 0 on entry; the callers go through
    // MoveToANewDevice first.
    void SignInOnScreen(const std::string& email) {
        signin->Show(true);
        Type(signin->emailSignInText.Get(), email);
        Type(signin->passwordSignInText.Get(), "secret1");
        Tap(signin->signInButton.Get());
        ASSERT_TRUE(FramesUntil([] { return SaveLoad::gameData.player.id != 0; }));
    }
    // Another device, with its own empty data folder and the managers of a fresh start.
    void MoveToANewDevice() {
        // The order matters: the first device's files are deleted while its folder is still in
        // use, then the folder is swapped, and InitializeAllSaves starts from the empty one.
        secondFolder = std::make_unique<testing_support::TempFolder>();
        SaveLoad::DeleteAllFiles();
        rig.UseDataFolder(secondFolder->Path());
        SaveLoad::InitializeAllSaves();
        // Set before the next sign-in, so that the account is met by a second device id and not by
        // the first one again.
        engine::DeviceId::Override(device + "-tablet");
    }
    bool GameManagerGone() { return !Managers::GameManager::instance; }

    // Rows of the service's database that still name the account, table by table.
    std::vector<std::string> RowsOfAccount(int accountId, const std::string& login) const {
        std::vector<std::string> found;
        sqlite3* db = nullptr;
        // Read-only, so that looking cannot change the service's data. A failed open returns an
        // entry of its own, because an empty list would read as "nothing left of the account".
        if (sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return {"no database"};
        for (const char* table : {"accounts", "devices", "device_sessions", "saves", "action_logs", "action_counts",
                                  "active_minutes", "portal_sessions"}) {
            // The accounts table holds the account under id, the others point to it with
            // account_id: for saves the query ends in "FROM saves WHERE account_id = ?". SQL
            // cannot bind a table or column name, so these are joined in from the fixed list and
            // only the id is bound.
            const std::string column = std::string(table) == "accounts" ? "id" : "account_id";
            const std::string sql = "SELECT COUNT(*) FROM " + std::string(table) + " WHERE " + column + " = ?";
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
            sqlite3_bind_int(statement, 1, accountId);
            // COUNT(*) gives one row even when nothing matches, so the row alone proves nothing
            // and its value must be above 0.
            if (statement && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) > 0)
                found.push_back(table);
            sqlite3_finalize(statement);
        }
        // The failed sign-ins are counted under the login name.
        sqlite3_stmt* failures = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM sign_in_failures WHERE subject = ?", -1, &failures, nullptr);
        // Rows here are matched by text and not by the account's number: the prefix "account:"
        // followed by the login. SQLITE_TRANSIENT makes SQLite take its own copy of that text.
        const std::string subject = "account:" + login;
        sqlite3_bind_text(failures, 1, subject.c_str(), -1, SQLITE_TRANSIENT);
        if (failures && sqlite3_step(failures) == SQLITE_ROW && sqlite3_column_int(failures, 0) > 0)
            found.push_back("sign_in_failures");
        sqlite3_finalize(failures);
        sqlite3_close(db);
        return found;
    }

    UI::CloudSaveFlow* flow = nullptr;
    UI::SigninTab* signin = nullptr;
    UI::SignupTab* signup = nullptr;
    UI::SaveProgressWindow* progressWindow = nullptr;
    UI::SettingsWindow* settings = nullptr;
    UI::MessageWindow* messages = nullptr;
    // Null until MoveToANewDevice is called. The fixture owns the folder, so its files can still
    // be read after the game has restarted.
    std::unique_ptr<testing_support::TempFolder> secondFolder;
    // Counts over the whole test and is not reset by a change of device: the sign-up brings it to
    // 1, and a second flow that returns to the start brings it to 2.
    int backAtStart = 0;
};

TEST_F(AccountScreensTest, SigningUpUploadsTheProgressAndASecondDeviceTakesTheCloudSave) {
    PlaySome();
    const std::string missions = quests->playerQuests.SerializeData();
    SignUpOnScreen("samar@example.org");
    EXPECT_EQ(SaveLoad::gameData.player.name, "سمر");
    EXPECT_EQ(SaveLoad::gameData.player.email, "samar@example.org");
    // There was progress here, so it goes up with the progress window.
    EXPECT_TRUE(progressWindow->startedShowing());
    ASSERT_TRUE(FramesUntil([&] { return backAtStart == 1; }));
    EXPECT_FALSE(progressWindow->startedShowing());
    EXPECT_EQ(FetchSave().at("/player_done_quests.save"), missions);
    // This is the password SignUpOnScreen typed; no line logged up to here may carry it.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret1"), std::string::npos) << line.text;

    // A new device with nothing on it: signing in takes the cloud save and starts the game again.
    MoveToANewDevice();
    ASSERT_TRUE(SaveLoad::IsLocalSaveEmpty());
    // The account was made with a lower-case address; the capitals check that sign-in finds it
    // whatever the case.
    SignInOnScreen("SAMAR@example.org");
    ASSERT_TRUE(FramesUntil([&] { return GameManagerGone(); }));
    EXPECT_TRUE(log.Contains("Loading cloud save"));
    EXPECT_EQ(testing_support::ReadText(secondFolder->Path() / "player_done_quests.save"), missions);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints"), 40);
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("Scene with build index 0"); }, 10)) << "the first scene is asked for";
}

TEST_F(AccountScreensTest, WithProgressOnBothSidesThePlayerMayKeepThisDevicesSave) {
    PlaySome();
    SignUpOnScreen("samar@example.org");
    ASSERT_TRUE(FramesUntil([&] { return backAtStart == 1; }));

    // Another device has progress of its own (an online level) before signing in.
    MoveToANewDevice();
    // One online level keeps this save from being empty while its missions stay empty. That
    // difference tells the two saves apart later: the mission check would fail if the cloud's save
    // had been loaded.
    SaveLoad::gameData.onlineDoneLevels = {1};
    SaveLoad::Save(false);
    SignInOnScreen("samar@example.org");
    ASSERT_TRUE(FramesUntil([&] { return messages->startedShowing(); }));
    EXPECT_FALSE(log.Contains("Loading cloud save")) << "the player is asked first";
    messages->No();  // keep this device's save: it is uploaded over the cloud's
    ASSERT_TRUE(FramesUntil([&] { return backAtStart == 2; }));
    EXPECT_TRUE(Managers::GameManager::instance) << "nothing was reloaded";
    EXPECT_EQ(SaveLoad::gameData.onlineDoneLevels, std::vector<int>{1});
    EXPECT_TRUE(quests->playerQuests.IsEmpty());
    const SaveLoad::CloudSave cloud = FetchSave();
    // The cloud held the first device's missions until now. Finding this device's empty mission
    // text and its whole record there shows that the upload replaced both parts.
    EXPECT_EQ(cloud.at("/player_done_quests.save"), quests->playerQuests.SerializeData());
    EXPECT_EQ(cloud.at("gameData"), SaveLoad::SerializeGameData(SaveLoad::gameData));
}

TEST_F(AccountScreensTest, AServiceThatStopsAnsweringKeepsTheLocalSaveAndSaysSo) {
    SignUpOnScreen("samar@example.org");
    ASSERT_TRUE(FramesUntil([&] { return backAtStart == 1; })) << "nothing here to upload";
    // Played only after the sign-up has ended, so this progress is not in the cloud yet when the
    // service goes silent.
    PlaySome();
    const std::string missions = quests->playerQuests.SerializeData();
    ReplaceServiceBySilence();
    flow->SignOut();
    EXPECT_TRUE(progressWindow->startedShowing());
    // Simulated time: 21 ticks of 0.5 make 10.5 seconds at most, just over the ten the flow waits.
    // The loop stops at the tick that opens the message window, and its bound keeps a window that
    // never opens from hanging the test.
    for (int i = 0; i < 21 && !messages->startedShowing(); ++i) world->Tick(0.5f);
    // Past ten seconds without an answer: the player is asked whether to try again.
    EXPECT_GE(world->time(), 10.0);
    ASSERT_TRUE(messages->startedShowing());
    EXPECT_FALSE(progressWindow->startedShowing());
    EXPECT_TRUE(log.Contains("The save was not uploaded; still signed in, nothing was deleted"));
    // The id, the mission file and the GameManager together show that the flow stopped before the
    // step that forgets the local save.
    EXPECT_NE(SaveLoad::gameData.player.id, 0);
    EXPECT_EQ(testing_support::ReadText(clientFolder / "player_done_quests.save"), missions);
    EXPECT_TRUE(Managers::GameManager::instance);
    // Declining to try again ends the flow within this call, so the count is read without pumping
    // a frame.
    messages->No();
    EXPECT_EQ(backAtStart, 2);
}

TEST_F(AccountScreensTest, SigningOutUploadsFirstThenForgetsTheLocalSave) {
    SignUpOnScreen("samar@example.org");
    ASSERT_TRUE(FramesUntil([&] { return backAtStart == 1; }));
    PlaySome();
    // Kept in a variable because the sign-out removes the local copy, and the cloud's copy is
    // compared with it at the end.
    const std::string missions = quests->playerQuests.SerializeData();
    flow->SignOut();
    ASSERT_TRUE(FramesUntil([&] { return GameManagerGone(); }));
    EXPECT_EQ(SaveLoad::gameData.player.id, 0);
    EXPECT_FALSE(fs::exists(clientFolder / "player_done_quests.save"));
    // The service kept it, and this device acts for nobody now.
    ASSERT_TRUE(FramesUntil([&] {
        const auto logs = StoredLogs();
        return std::any_of(logs.begin(), logs.end(), [](const StoredLog& l) { return l.type == "DeletedData"; });
    }));
    // The optional keeps "no answer yet" apart from "answered with an error"; only the second
    // counts as being signed out.
    std::optional<Api::ValueOrError<Api::GetSaveResult>> got;
    API_Handler::GetSave([&](const auto& r) { got = r; });
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->Error.has_value()) << "signed out";
    // Signs in to the existing account again, since a save cannot be had while signed out, as just
    // checked. Passing true instead makes a new account.
    ASSERT_TRUE(Account("samar@example.org", false));
    EXPECT_EQ(FetchSave().at("/player_done_quests.save"), missions);
}

TEST_F(AccountScreensTest, DeletingTheAccountLeavesNothingOfItOnTheService) {
    PlaySome();
    SignUpOnScreen("samar@example.org");
    ASSERT_TRUE(FramesUntil([&] { return backAtStart == 1; }));
    // Together with the refused sign-in below, this leaves the service more traces of the account
    // than its save, so the deletion has more to clear.
    API_Handler::LogActionEmpty("StartGame");
    Frame();
    // Copied now because the deletion sets the live id back to 0, while the log line and the row
    // check still need the old one.
    const int id = SaveLoad::gameData.player.id;
    std::optional<bool> refused;
    // The wrong password is there to leave a row in sign_in_failures, which is found by login
    // name, so removing rows by account id would not reach it.
    API_Handler::Login("samar@example.org", "not-the-password", [&](bool ok, const std::string&) { refused = !ok; });
    ASSERT_TRUE(FramesUntil([&] { return refused.has_value(); }));
    ASSERT_TRUE(*refused);
    ASSERT_EQ(SaveLoad::gameData.player.id, id) << "a refused sign-in keeps the account signed in";
    // Shows that the rows exist beforehand; an empty list after the deletion would otherwise prove
    // nothing.
    const auto before = RowsOfAccount(id, "samar@example.org");
    EXPECT_NE(std::find(before.begin(), before.end(), "sign_in_failures"), before.end());
    EXPECT_NE(std::find(before.begin(), before.end(), "saves"), before.end());

    settings->SwitchToSettings();
    ASSERT_TRUE(settings->deleteButton->gameObject().activeInHierarchy());
    Tap(settings->deleteButton.Get());
    EXPECT_TRUE(settings->deleteWindow->startedShowing());
    settings->DeleteAccount();  // the confirmation's yes
    ASSERT_TRUE(FramesUntil([&] { return GameManagerGone(); }));
    EXPECT_TRUE(log.Contains("Account deleted. userID: " + std::to_string(id)));
    EXPECT_EQ(RowsOfAccount(id, "samar@example.org"), std::vector<std::string>{});
    EXPECT_EQ(SaveLoad::gameData.player.id, 0) << "signed out after the restart";
    EXPECT_FALSE(fs::exists(clientFolder / "player_done_quests.save"));
    EXPECT_FALSE(Account("samar@example.org", false)) << "the account is gone";
    // The address is free for a new account.
    EXPECT_TRUE(Account("samar@example.org", true));
}

TEST_F(AccountScreensTest, AResetFromTheButtonKeepsTheAccountAndEmptiesTheCloudSaveToo) {
    PlaySome();
    SignUpOnScreen("samar@example.org");
    ASSERT_TRUE(FramesUntil([&] { return backAtStart == 1; }));
    // A copy, not a reference, so the record read back after the restart is compared with the
    // player as it was before the reset.
    const Managers::HPlayer player = SaveLoad::gameData.player;
    ASSERT_FALSE(FetchSave().at("/player_done_quests.save").empty());

    settings->SwitchToSettings();
    settings->ResetGameQuestion();
    settings->DeleteSaveFile();  // the confirmation's yes
    ASSERT_TRUE(FramesUntil([&] { return GameManagerGone(); }));
    // Gives the restarted game a few frames before its record is read. The file is checked and not
    // the memory, because the file is what a later start would load.
    for (int i = 0; i < 5; ++i) Frame();
    // Signed in after the restart, with a fresh start here and in the cloud.
    const auto record = SaveLoad::DeserializeGameData(testing_support::ReadText(clientFolder / "gameData.json"));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->player.id, player.id);
    EXPECT_EQ(record->player.email, player.email);
    const SaveLoad::CloudSave cloud = FetchSave();
    EXPECT_TRUE(SaveLoad::IsEmptySave(cloud)) << "the old progress must not come back at the next sign-in";
    EXPECT_EQ(cloud.at("PlayerPoints"), "0");
}

TEST_F(AccountScreensTest, AnAccountThatCannotBeDeletedNowKeepsEverything) {
    SignUpOnScreen("samar@example.org");
    ASSERT_TRUE(FramesUntil([&] { return backAtStart == 1; }));
    PlaySome();
    const std::string missions = quests->playerQuests.SerializeData();
    // Stopped only now, so that the sign-up has succeeded and the deletion is the request that
    // fails.
    StopService();
    settings->SwitchToSettings();
    settings->DeleteQuestion();
    settings->DeleteAccount();
    // This path ends in neither a restart nor returnToStart, so the error text is the sign that
    // the failure was handled. Checking earlier would pass merely because the request was still
    // under way.
    ASSERT_TRUE(FramesUntil([&] { return settings->deleteErrorText->gameObject().activeSelf(); }));
    EXPECT_TRUE(Managers::GameManager::instance);
    EXPECT_NE(SaveLoad::gameData.player.id, 0);
    EXPECT_EQ(testing_support::ReadText(clientFolder / "player_done_quests.save"), missions);
}

}  // namespace
