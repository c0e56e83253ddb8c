// The lobby screens of the real "Lobby" scene against the real marvolt-rooms: the game, started
// from its first scene like the player's, and in the same process a partner: a second world
// with its own room session. The player presses the screens' own buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "core/SaveLoad.h"
#include "engine/data/SceneFileSource.h"
#include "engine/log/LogCapture.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/netsync/NetworkTransform.h"
#include "engine/netsync/NetworkView.h"
#include "engine/runtime/World.h"
#include "engine/services/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "multiplayer/InviteCodePopup.h"
#include "multiplayer/JoinPrivateRoom.h"
#include "multiplayer/LobbyTab.h"
#include "multiplayer/MultiPlayerManager.h"
#include "multiplayer/MultiPlayerWindow.h"
#include "multiplayer/MultiPlayersWindow.h"
#include "gameplay/PlayerManager.h"
#include "localization/LocalizationManager.h"
#include "gameplay/PlayerMover.h"
#include "core/GameManager.h"
#include "missions/PointsManager.h"
#include "multiplayer/LevelWindow.h"
#include "multiplayer/MisstionFaildWindow.h"
#include "multiplayer/OnlineCell.h"
#include "multiplayer/OnlineLevel.h"
#include "multiplayer/OnlineLevelManager.h"
#include "multiplayer/OnlinePlayerManager.h"
#include "multiplayer/RoomCell.h"
#include "multiplayer/levels/GrippableHandle.h"
#include "multiplayer/levels/Level1Interactive.h"
#include "multiplayer/levels/Level2Interactive.h"
#include "multiplayer/levels/TheBox.h"
#include "multiplayer/levels/FusePowerStation.h"
#include "multiplayer/levels/Level3Interactive.h"
#include "multiplayer/levels/Level3Manager.h"
#include "multiplayer/levels/Level4Interactive.h"
#include "multiplayer/levels/Level4PowerStation.h"
#include "gameplay/DroneController.h"
#include "gameplay/DroneInteractive.h"
#include "gameplay/PlayerBox.h"
#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "ui/CloudSaveFlow.h"
#include "ui/OutroVideo.h"
#include "ui/SaveProgressWindow.h"
#include "ui/hud/CanvasManager.h"
#include "support/ProcessRig.h"
#include "support/RoomsProcess.h"

using namespace engine;
using Managers::MultiPlayerManager;
using UI::OnlineCell;

namespace {

constexpr const char* kAppVersion = "marvolt-1";
// One frame of game time. The tests count seconds with it: 60 frames are one second, however
// quickly they run on the real clock.
constexpr float kFrame = 1.0f / 60.0f;

// The partner's part of the level start: told the level ("SetQuest"), it answers "LoadLevel"
// to all, as the partner's own level manager does.
struct PartnerLevel : Behaviour {
    // What the partner's side was told, in order, with the level or the reason after the name. A
    // scene load makes a new, empty list.
    std::vector<std::string> calls;
    void Awake() override {
        NetworkView* view = GetComponent<NetworkView>();
        // The second argument, the robot, is not used. Answering inside the handler means a level
        // start needs no extra step from the test.
        view->RegisterRpc("SetQuest", *this, [this, view](int id, int) {
            calls.push_back("SetQuest " + std::to_string(id));
            view->RPC("LoadLevel", RpcTarget::All);
        });
        // Completion and failure are only recorded, so that a test can check that the game's
        // result reached the other device.
        view->RegisterRpc("LevelCompleted", *this, [this] { calls.push_back("LevelCompleted"); });
        view->RegisterRpc("MisstionFaild", *this,
                          [this](const std::string& reason) { calls.push_back("MisstionFaild " + reason); });
    }
};

// The partner's scenes: empty but for the level manager's view (as the level scene has one).
struct PartnerScenes : SceneSource {
    std::vector<std::string> SceneNames() const override { return {"Lobby", "Multiplayer"}; }
    bool BuildScene(const std::string& name) override {
        GameObject* level = World::Current().CreateGameObject(name + "LevelManager");
        // The same id as the level manager's view in the game's level scene. Calls the partner
        // makes on view 1 therefore reach the game's OnlineLevelManager, and its calls arrive
        // here.
        level->AddComponent<NetworkView>()->viewId = 1;
        level->AddComponent<PartnerLevel>();
        return true;
    }
};

// Accepts any prefab name, so the rock, the box and other objects the game creates for the room
// also get a simple counterpart here. It has a position but none of the level's behaviour, and the
// rotation is ignored.
GameObject* PartnerAvatar(const std::string& prefab, const Vector3& position, const Quaternion&) {
    GameObject* avatar = World::Current().CreateGameObject(prefab);
    avatar->transform().SetPosition(position);
    avatar->AddComponent<NetworkTransform>();
    return avatar;
}

// The game runs the shipped scenes and assets, while the partner is a second world with hardly any
// content, both ticked by Run on the test's thread. SetUp stops at the game's first scene: a test
// sets its saved state, then calls EnterLobby.
class OnlineLobbyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.Error();
        rig.SetEnvironment("MARVOLT_ROOMS_HOST", "127.0.0.1");
        rig.SetEnvironment("MARVOLT_ROOMS_PORT", std::to_string(server.Port()));
        // Must come before the first scene is loaded, which already needs the shipped assets.
        rig.UseShippedAssets(MARVOLT_SOURCE_ASSETS);

        partner.SetSceneSource(&partnerScenes);
        partner.LoadScene("Lobby");
        // Makes the partner follow when the master starts the level. The tests wait for its
        // "Multiplayer" scene without loading it there.
        partnerSession.automaticallySyncScene = true;
        partnerSession.SetPrefabFactory(PartnerAvatar);
        partnerSession.Client().SetNickname("نور");

        game.SetSceneSource(&gameScenes);
        game.LoadScene(0);
        game.Tick(kFrame);
        // Set after the first scene has run a frame, so that whatever start-up put into the static
        // gameData is replaced by a known player.
        Managers::SaveLoad::gameData = {};
        Managers::SaveLoad::gameData.player.name = "Robo";
        // An e-mail stands for a signed-in player. With an empty one the lobby opens on the
        // sign-in tab.
        Managers::SaveLoad::gameData.player.email = "robo@example.org";
    }
    // Kept apart from SetUp so that a test can first set the account or the finished levels, which
    // the lobby's screens depend on.
    void EnterLobby() {
        game.LoadScene("Lobby");
        ASSERT_TRUE(Run([&] { return MultiPlayerManager::instance && Manager().Client().InLobby(); })) << server.Output();
    }

    MultiPlayerManager& Manager() { return *MultiPlayerManager::instance; }
    // Found again on each call, because every load of the lobby builds a new window. A reference
    // kept across a scene change would dangle.
    UI::MultiPlayersWindow& Window() { return *game.FindObjectOfType<UI::MultiPlayersWindow>(); }
    Transform& Ui(std::string_view path) {
        Transform* found = Window().transform().Find(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }
    // activeInHierarchy also looks at the parents, so a view inside a hidden tab counts as hidden.
    bool Shown(std::string_view path) { return Ui(path).gameObject().activeInHierarchy(); }
    // False when the object has no Button and also when the button itself does not accept the
    // press.
    bool Press(std::string_view path) {
        Button* button = Ui(path).gameObject().GetComponent<Button>();
        return button && button->Press();
    }
    std::string TextOf(std::string_view path) { return Ui(path).gameObject().GetComponent<Text>()->text; }
    // Presses the level tab's cell of the level.
    bool PickLevel(int level) {
        // Chosen by the level's number and not by the cell's place in the list. The result is
        // false when no cell has the level or its button refuses the press.
        for (OnlineCell* cell : game.FindObjectsOfType<OnlineCell>())
            if (cell->level && static_cast<int>(cell->level->OnlineID) == level) return cell->button->Press();
        return false;
    }
    void TypeCode(const std::string& code) {
        Ui("JoinPrivateRoom/CodeInput").gameObject().GetComponent<InputField>()->SetText(code);
    }

    // Everything logged so far, shown with a failure.
    std::string LogLines() {
        // Joins the captured log into one text. It is streamed into an assertion, so it is built
        // only when that assertion fails.
        std::string lines;
        for (const auto& line : log.Lines()) lines += line.text + "\n";
        return lines;
    }
    bool Run(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        // The deadline is real time. Each pass advances the game by 1/60 s but sleeps only about 1
        // ms, so long stretches of game time can pass in a few real seconds.
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < end) {
            partner.Tick(kFrame);
            game.Tick(kFrame);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Can be called again at will. A partner that has left a room keeps its connection, and a
    // second Connect is not attempted.
    void PartnerConnects() {
        if (partnerSession.Client().IsConnected()) return;  // still connected from an earlier room
        ASSERT_TRUE(partnerSession.Client().Connect(server.ClientSettings(kAppVersion)));
        ASSERT_TRUE(Run([&] { return partnerSession.Client().IsConnected(); }));
    }
    // Waits only for the partner's own side. The game hears of the arrival later, so tests wait
    // for that separately.
    void PartnerJoins(const std::string& room) {
        PartnerConnects();
        ASSERT_TRUE(partnerSession.Client().JoinRoom(room));
        ASSERT_TRUE(Run([&] { return partnerSession.Client().InRoom(); }));
    }
    void PartnerCreates(const std::string& room, int level, bool isPublic) {
        PartnerConnects();
        RoomOptions options;
        options.properties = {{"Level", NetValue(level)}};
        options.visible = isPublic;
        // The partner does not enter a lobby in these tests, so a public room names "customLobby"
        // itself, where the game looks, and lists its level for the filter.
        if (isPublic) {
            options.listedProperties = {"Level"};
            options.lobby = "customLobby";
        }
        ASSERT_TRUE(partnerSession.Client().CreateRoom(room, options));
        ASSERT_TRUE(Run([&] { return partnerSession.Client().InRoom(); }));
    }
    // The player invites the partner to a room of the level and starts it; both load the level.
    void StartLevelTogether(int level) {
        // The level has to be open to the player, so onlineDoneLevels must already hold the levels
        // before it. Level 1 needs none.
        EnterLobby();
        ASSERT_TRUE(PickLevel(level));
        ASSERT_TRUE(Press("JoinRoomTab/Invite"));
        ASSERT_TRUE(Run([&] { return Shown("InviteCodePopup/Panel/RoomNum"); }));
        // The code is read from the popup, as a friend would get it, and the partner joins by that
        // name.
        PartnerJoins(TextOf("InviteCodePopup/Panel/RoomNum"));
        // The partner's robot, as its avatar publishes it.
        ASSERT_TRUE(partnerSession.Client().SetLocalPlayerProperties({{"Robot", NetValue(1)}}));
        // This is what the game later returns from GetOtherPlayer. The path names a shipped prefab
        // because the game's world builds its copy from it.
        ASSERT_TRUE(partnerSession.Instantiate("prefabs/online/OnlinePlayer", Vector3(3, 0, -4), Quaternion::identity));
        // The button becomes usable only once the second player is in. Pressing it earlier would
        // not start the level.
        ASSERT_TRUE(
            Run([&] { return Shown("LobbyTab") && Ui("LobbyTab/Play").gameObject().GetComponent<Button>()->interactable; }));
        ASSERT_TRUE(Press("LobbyTab/Play"));
        // Both worlds must have arrived, or a later lookup could still find an object of the lobby
        // scene.
        ASSERT_TRUE(
            Run([&] { return game.ActiveScene().name() == "Multiplayer" && partner.ActiveScene().name() == "Multiplayer"; }));
    }
    // Refers to the scene the partner has loaded now. The list of the lobby's object is not
    // carried over into the level.
    PartnerLevel& PartnerCalls() { return *partner.FindObjectOfType<PartnerLevel>(); }
    // Only there while the level scene is loaded, so tests check ins before the first use.
    Managers::OnlineLevelManager& Level() { return *Managers::OnlineLevelManager::ins; }
    int Points() { return Managers::GameManager::instance->GetPointsManager()->GetPoints(); }

    // The player picks the level, then uses a friend's code.
    void JoinByCode(int picked, const std::string& code) {
        // A level must be picked to reach the join tab. It may differ from the room's level, which
        // several tests use to see which of the two is kept.
        ASSERT_TRUE(PickLevel(picked));
        ASSERT_TRUE(Press("JoinRoomTab/UseCode"));
        TypeCode(code);
        ASSERT_TRUE(Press("JoinPrivateRoom/Join"));
    }

    testing_support::ProcessRig rig;
    LogCapture log;
    // The short time-out keeps tests quick when a peer stops answering.
    testing_support::RoomsProcess server{{"--peer-timeout-ms", "1500"}};
    World partner;
    PartnerScenes partnerScenes;
    NetworkSession& partnerSession = NetworkSession::Of(partner);
    World game;
    // Builds the scenes from the shipped files, so the paths used in the tests are those of the
    // real lobby.
    SceneFileSource gameScenes{MARVOLT_SOURCE_ASSETS};
};

}  // namespace

TEST_F(OnlineLobbyTest, WithoutAnAccountTheSignInTabStandsInForTheLevels) {
    // Cleared before the lobby is loaded, since the window chooses its first tab from the account.
    Managers::SaveLoad::gameData.player.email.clear();
    EnterLobby();
    EXPECT_TRUE(Shown("SignInPanel/SigninTab"));
    EXPECT_FALSE(Shown("SelectLevelTab"));
    EXPECT_FALSE(Shown("UserInfo"));
    ASSERT_TRUE(Press("SignInPanel/ToSignUp"));
    EXPECT_TRUE(Shown("SignUpPanel/SignupTab"));
    EXPECT_FALSE(Shown("SignInPanel"));
    ASSERT_TRUE(Press("SignUpPanel/ToSignIn"));
    EXPECT_TRUE(Shown("SignInPanel"));

    // The tabs' save flow is the window's: after a sign-in it ends on the level tab.
    UI::CloudSaveFlow* flow = Window().GetComponent<UI::CloudSaveFlow>();
    // Checks first that the flow is wired to its windows, so a broken link shows up here and not
    // as a crash further on.
    ASSERT_TRUE(flow && flow->messageWindow && flow->saveProgressWindow && flow->backToBase);
    flow->hideViews.Invoke();
    EXPECT_FALSE(Shown("SignInPanel"));
    // No sign-in takes place: the flow's two events are invoked by hand, which tests that the
    // window reacts to them.
    flow->returnToStart.Invoke();
    EXPECT_TRUE(Shown("SelectLevelTab"));
    EXPECT_TRUE(Shown("UserInfo"));
}

TEST_F(OnlineLobbyTest, SigningOutUploadsFirstAndAFailedUploadKeepsEverything) {
    EnterLobby();
    ASSERT_TRUE(Press("UserInfo/SignOut"));
    ASSERT_TRUE(Window().signOutWindow->startedShowing()) << "asked first";
    Window().signOutWindow->No();
    EXPECT_EQ(Managers::SaveLoad::gameData.player.email, "robo@example.org") << "no: nothing changes";

    ASSERT_TRUE(Press("UserInfo/SignOut"));
    Window().signOutWindow->Yes();
    UI::CloudSaveFlow& flow = *Window().GetComponent<UI::CloudSaveFlow>();
    EXPECT_TRUE(flow.saveProgressWindow->startedShowing()) << "the progress is uploaded before anything is wiped";
    // No web service answers here: the upload fails and the player is asked to try again.
    const std::string retry = Managers::LocalizationManager::instance->GetLocalizedTextValue("upload_save_error_option", "");
    // The wait allows 40 s in place of the usual 10, as the upload has to give up first. The text
    // is compared with the localized value, so the test does not depend on the wording.
    ASSERT_TRUE(Run([&] { return flow.messageWindow->message->text == retry; }, std::chrono::seconds(40))) << LogLines();
    EXPECT_EQ(Managers::SaveLoad::gameData.player.email, "robo@example.org") << "still signed in, saves kept";
    // The game's manager is still there, so the failed upload did not go on to tear the running
    // game down.
    EXPECT_TRUE(Managers::GameManager::instance);
}

TEST_F(OnlineLobbyTest, AnInvitedFriendMeetsThePlayerOnTheLobbyTabAndTheMasterStarts) {
    // With level 1 finished, level 2 is open and can be picked.
    Managers::SaveLoad::gameData.onlineDoneLevels = {1};
    EnterLobby();
    EXPECT_TRUE(Shown("SelectLevelTab"));
    EXPECT_FALSE(Shown("Connecting")) << "in the lobby of the room service";
    EXPECT_EQ(TextOf("UserInfo/Name"), "Robo");
    ASSERT_EQ(game.FindObjectsOfType<OnlineCell>().size(), 5u);

    ASSERT_TRUE(PickLevel(2));
    EXPECT_TRUE(Shown("JoinRoomTab"));
    ASSERT_TRUE(Press("JoinRoomTab/Invite"));
    // Checked in the same frame as the press, before any tick. The server cannot have answered
    // yet, so the spinner must be showing.
    EXPECT_TRUE(Shown("InviteCodePopup/Panel/Progress")) << "the spinner while the room is made";
    ASSERT_TRUE(Run([&] { return Shown("InviteCodePopup/Panel/RoomNum"); }));
    const std::string code = TextOf("InviteCodePopup/Panel/RoomNum");
    EXPECT_TRUE(MultiPlayerManager::IsPrivateRoomName(code)) << code;
    EXPECT_FALSE(Shown("InviteCodePopup/Panel/Progress"));
    EXPECT_EQ(Manager().RoomLevel(), 2);

    ASSERT_TRUE(Press("InviteCodePopup/Panel/ShareBtn"));
    EXPECT_EQ(Clipboard::Current().GetText(), code) << "the code, ready to paste";
    EXPECT_TRUE(log.Has("Play with me at room " + code));

    PartnerJoins(code);
    ASSERT_TRUE(Run([&] { return Shown("LobbyTab"); })) << "the friend came in";
    EXPECT_FALSE(Shown("InviteCodePopup"));
    // Awaited on its own: the tab can open before the second player's view has been filled.
    ASSERT_TRUE(Run([&] { return Shown("LobbyTab/Player2View/PlayerView"); }));
    EXPECT_EQ(TextOf("LobbyTab/Player1View/PlayerView/Name"), "Robo") << "the master first on the master's screen";
    EXPECT_EQ(TextOf("LobbyTab/Player2View/PlayerView/Name"), "نور");
    EXPECT_FALSE(Shown("LobbyTab/Player2View/Waiting"));
    EXPECT_TRUE(Ui("LobbyTab/Play").gameObject().GetComponent<Button>()->interactable);

    // The avatar is made in the lobby and the partner's copy appears there.
    ASSERT_TRUE(Managers::OnlinePlayerManager::LocalPlayerInstance) << LogLines();
    EXPECT_EQ(Managers::OnlinePlayerManager::LocalPlayerInstance->name, "CurrentPlayer");
    // The view id is the same in the whole room, so it finds the partner's copy of this avatar.
    const std::uint32_t avatarView = Managers::OnlinePlayerManager::LocalPlayerInstance->GetComponent<NetworkView>()->ViewId();
    ASSERT_TRUE(Run([&] { return partnerSession.FindView(avatarView) != nullptr; }));

    ASSERT_TRUE(Press("LobbyTab/Play"));
    EXPECT_TRUE(Shown("LobbyTab/Loading"));
    // Only the game pressed the button. The partner's scene changes because its session follows
    // the master's.
    ASSERT_TRUE(Run([&] { return game.ActiveScene().name() == "Multiplayer" && partner.ActiveScene().name() == "Multiplayer"; }));
    EXPECT_TRUE(Manager().IsInRoom());
    EXPECT_EQ(Manager().OnlineQuest->OnlineID, Missions::OnlineID::Level2);
    EXPECT_TRUE(Managers::OnlinePlayerManager::LocalPlayerInstance) << "the avatar walks on into the level";
}

TEST_F(OnlineLobbyTest, OnlyTheMasterMayStartAndThePartnerLeavingEmptiesItsPlace) {
    EnterLobby();
    PartnerCreates("1712345678", 1, false);
    // Pick and room are both level 1, so no question of locked levels gets in the way here.
    JoinByCode(1, "1712345678");
    ASSERT_TRUE(Run([&] { return Shown("LobbyTab"); }));
    ASSERT_TRUE(Run([&] { return Shown("LobbyTab/Player1View/PlayerView"); }));
    EXPECT_EQ(TextOf("LobbyTab/Player1View/PlayerView/Name"), "نور") << "the master first on the partner's screen too";
    EXPECT_EQ(TextOf("LobbyTab/Player2View/PlayerView/Name"), "Robo");
    // The partner made the room and is its master, so the game is the guest in this test.
    EXPECT_FALSE(Ui("LobbyTab/Play").gameObject().GetComponent<Button>()->interactable);
    // Calls the method directly, past the disabled button, to show that StartLevel itself refuses
    // anyone but the master.
    game.FindObjectOfType<UI::LobbyTab>()->StartLevel();
    EXPECT_FALSE(Shown("LobbyTab/Loading")) << "the partner's start does nothing";

    ASSERT_TRUE(partnerSession.Client().LeaveRoom());
    // The room is checked for null before its count is read, as the condition runs in each frame.
    ASSERT_TRUE(Run([&] { return Manager().Client().Room() && Manager().Client().Room()->PlayerCount() == 1; }));
    // The player count changes before the screen has to, so a few more frames are given to redraw
    // the two places.
    Run([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_TRUE(Shown("LobbyTab/Player2View/Waiting")) << "the one left is player 1 now; the other place waits";
    EXPECT_EQ(TextOf("LobbyTab/Player1View/PlayerView/Name"), "Robo");
}

TEST_F(OnlineLobbyTest, ALockedRoomLevelIsRefusedAndThePickedLevelStays) {
    // Level 1 done opens level 2, which is picked below. Level 4 stays locked because 2 and 3 are
    // missing.
    Managers::SaveLoad::gameData.onlineDoneLevels = {1};
    EnterLobby();
    PartnerCreates("1712345678", 4, false);
    JoinByCode(2, "1712345678");
    ASSERT_TRUE(Run([&] { return Shown("JoinPrivateRoom/ErrorText"); }));
    EXPECT_EQ(TextOf("JoinPrivateRoom/ErrorText"), UI::MultiPlayersWindow::LockedLevelMessage(4));
    EXPECT_TRUE(log.Has("CanPlayId=> NO"));
    EXPECT_FALSE(Shown("LobbyTab"));
    // The message appears before the room is left, and leaving needs the server's answer, so it
    // gets a wait of its own.
    ASSERT_TRUE(Run([&] { return !Manager().IsInRoom(); })) << "the room of a locked level is left";
    EXPECT_EQ(Manager().OnlineQuest->OnlineID, Missions::OnlineID::Level2) << "the pick is kept";

    // The next room the player opens plays the level they picked, not the locked one.
    ASSERT_TRUE(Press("JoinPrivateRoom/Back"));
    ASSERT_TRUE(Shown("JoinRoomTab"));
    ASSERT_TRUE(Press("JoinRoomTab/Invite"));
    // Being master shows that this is a room the player opened and not the partner's room of level
    // 4 again.
    ASSERT_TRUE(Run([&] { return Manager().IsInRoom() && Manager().Client().IsMasterClient(); }));
    // Level 2 is the pick from before. A 4 here would mean the refused room had changed it.
    EXPECT_EQ(Manager().RoomLevel(), 2);
}

TEST_F(OnlineLobbyTest, AJoinTheServiceRefusesIsExplainedInArabic) {
    EnterLobby();
    // Nobody has made a room with this code, so the service must refuse it.
    JoinByCode(1, "1999999999");
    ASSERT_TRUE(Run([&] { return Shown("JoinPrivateRoom/ErrorText"); }));
    ASSERT_TRUE(Managers::LocalizationManager::instance);
    const std::string arabic = Managers::LocalizationManager::instance->GetLocalizedTextValue("room_error_not_found", "");
    // Checked first, because an empty text on both sides would let the comparison below pass
    // without showing anything.
    EXPECT_FALSE(arabic.empty());
    EXPECT_EQ(TextOf("JoinPrivateRoom/ErrorText"), arabic);
    EXPECT_TRUE(log.Contains("Room does not exist")) << "the service's own words stay in the log";
}

TEST_F(OnlineLobbyTest, AnOpenRoomLevelIsAdoptedWhenJoiningByCode) {
    // With levels 1 and 2 done the room's level 3 is open. The pick is 1, so the 3 found at the
    // end can only come from the room.
    Managers::SaveLoad::gameData.onlineDoneLevels = {1, 2};
    EnterLobby();
    PartnerCreates("1712345678", 3, false);
    JoinByCode(1, "1712345678");
    ASSERT_TRUE(Run([&] { return Shown("LobbyTab"); }));
    EXPECT_TRUE(log.Has("CanPlayId=> Yes"));
    EXPECT_EQ(Manager().OnlineQuest->OnlineID, Missions::OnlineID::Level3) << "the room's level is the one played";
}

TEST_F(OnlineLobbyTest, ThePublicTabListsOnlyRoomsOfThePickedLevelAndJoinsOne) {
    Managers::SaveLoad::gameData.onlineDoneLevels = {1};
    EnterLobby();
    PartnerCreates("Nour_12", 2, true);
    ASSERT_TRUE(PickLevel(1));
    ASSERT_TRUE(Press("JoinRoomTab/JoinTeam"));
    // The list has arrived once this holds. The missing cells below are then due to the level
    // filter and not to a list still on its way.
    ASSERT_TRUE(Run([&] { return !Manager().roomList.empty(); }));
    Run([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_TRUE(game.FindObjectsOfType<UI::RoomCell>().empty()) << "a room of level 2 is not one of level 1";
    EXPECT_TRUE(Shown("JoinPublicRoom/NoRooms"));

    // Two steps back, from the room list to the join tab and from there to the levels, so that
    // another level can be picked.
    ASSERT_TRUE(Press("JoinPublicRoom/Back"));
    ASSERT_TRUE(Press("JoinRoomTab/Back"));
    ASSERT_TRUE(PickLevel(2));
    ASSERT_TRUE(Press("JoinRoomTab/JoinTeam"));
    // The manager already holds the room, so a few frames are enough to draw it for level 2.
    Run([] { return false; }, std::chrono::milliseconds(50));
    const std::vector<UI::RoomCell*> cells = game.FindObjectsOfType<UI::RoomCell>();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->nameText->text, "Nour_12");
    EXPECT_FALSE(Shown("JoinPublicRoom/NoRooms"));
    // Joins through the cell's own button, which must ask for the room the cell names.
    ASSERT_TRUE(cells[0]->joinBtn->Press());
    ASSERT_TRUE(Run([&] { return Shown("LobbyTab"); }));
    EXPECT_EQ(Manager().Client().Room()->Name(), "Nour_12");
}

// The older room window, opened from the join tab: quick play, and rooms by a name the friends
// agree on. Once in a room the lobby tab takes over.
class OlderRoomWindowTest : public OnlineLobbyTest {
protected:
    UI::MultiPlayerWindow& Older() { return *game.FindObjectOfType<UI::MultiPlayerWindow>(); }
    // Goes through the level tab first, because the older window works with the level picked
    // there.
    void OpenOlderWindow(int level) {
        EnterLobby();
        ASSERT_TRUE(PickLevel(level));
        ASSERT_TRUE(Press("JoinRoomTab/MoreRooms"));
        ASSERT_TRUE(Older().startedShowing());
        EXPECT_TRUE(Shown("MultiPlayerWindow/Panel/RoomsPanel"));
    }
    void TypeRoomName(const std::string& name) {
        Ui("MultiPlayerWindow/Panel/CreatePanel/RoomNameInput").gameObject().GetComponent<InputField>()->SetText(name);
    }
    std::string Message() { return TextOf("MultiPlayerWindow/Panel/CreatePanel/ErrorText"); }
    bool MessageShown() { return Shown("MultiPlayerWindow/Panel/CreatePanel/ErrorText"); }
    // Both halves matter: the older window has to close and the lobby tab has to be open, or the
    // player would see two screens or none.
    bool HandedOver() { return !Older().startedShowing() && Shown("LobbyTab"); }
};

TEST_F(OlderRoomWindowTest, QuickPlayOpensAPublicRoomOfTheLevelWhenNoneWaitsAndThePartnerFindsIt) {
    OpenOlderWindow(1);
    // No public room exists at this point, so quick play has to open one itself.
    ASSERT_TRUE(Press("MultiPlayerWindow/Panel/RoomsPanel/QuickPlay"));
    EXPECT_TRUE(Shown("MultiPlayerWindow/Panel/Progress"));
    ASSERT_TRUE(Run([&] { return HandedOver(); })) << LogLines();
    const ClientRoom& room = *Manager().Client().Room();
    // A starts-with test: the name is the player's own, an underscore and something that varies.
    EXPECT_EQ(room.Name().rfind("Robo_", 0), 0u) << room.Name();
    EXPECT_EQ(Manager().RoomLevel(0), 1);

    // Joins by the generated name. The reference to the room stays usable because the game remains
    // in it.
    PartnerJoins(room.Name());
    ASSERT_TRUE(Run([&] { return Ui("LobbyTab/Play").gameObject().GetComponent<Button>()->interactable; }))
        << "the master may start once the partner is in";
}

TEST_F(OlderRoomWindowTest, ARoomByNameIsMadeWithItsMessageAndEnteredByTheDoneButton) {
    OpenOlderWindow(1);
    ASSERT_TRUE(Press("MultiPlayerWindow/Panel/RoomsPanel/CreateByName"));
    EXPECT_TRUE(Shown("MultiPlayerWindow/Panel/CreatePanel"));
    EXPECT_FALSE(Shown("MultiPlayerWindow/Panel/RoomsPanel"));
    // Only blanks: they count as an empty field, so no room is made and the message appears.
    TypeRoomName("   ");
    ASSERT_TRUE(Press("MultiPlayerWindow/Panel/CreatePanel/Done"));
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Message(), UI::JoinPrivateRoom::kEmptyField);
    // The blanks around the name are cut off; the room is found below as "moon".
    TypeRoomName(" moon ");
    EXPECT_FALSE(MessageShown()) << "a changed name hides the message";

    ASSERT_TRUE(Press("MultiPlayerWindow/Panel/CreatePanel/Done"));
    // The message returns only when the server has made the room. It was hidden just before, so
    // this cannot be the old one.
    ASSERT_TRUE(Run([&] { return MessageShown(); })) << LogLines();
    EXPECT_EQ(Message(), UI::MultiPlayerWindow::kJoinedShare);
    EXPECT_EQ(Manager().Client().Room()->Name(), "moon");
    EXPECT_EQ(TextOf("MultiPlayerWindow/Panel/CreatePanel/Done/Text"), UI::MultiPlayerWindow::kEnter);
    EXPECT_FALSE(Ui("MultiPlayerWindow/Panel/CreatePanel/Share").gameObject().GetComponent<Button>()->interactable)
        << "no share sheet on a computer";
    EXPECT_TRUE(Older().startedShowing()) << "the friend is told the name first";

    // The same button has changed its meaning: the first press made the room, this one moves on to
    // the lobby tab.
    ASSERT_TRUE(Press("MultiPlayerWindow/Panel/CreatePanel/Done"));
    EXPECT_TRUE(HandedOver());
    EXPECT_TRUE(Manager().IsInRoom());
    PartnerJoins("moon");
    ASSERT_TRUE(Run([&] { return Ui("LobbyTab/Play").gameObject().GetComponent<Button>()->interactable; }));

    // Opened again, the done button has its own words back.
    ASSERT_TRUE(Press("LobbyTab/Leave"));
    ASSERT_TRUE(Press("JoinRoomTab/MoreRooms"));
    ASSERT_TRUE(Press("MultiPlayerWindow/Panel/RoomsPanel/CreateByName"));
    // Only the difference from the "enter" label is checked, not the exact words.
    EXPECT_NE(TextOf("MultiPlayerWindow/Panel/CreatePanel/Done/Text"), UI::MultiPlayerWindow::kEnter);
}

// Joining a friend's room by its name: a level this player has not opened yet is refused (the
// room is left again and the picked level stays); an open one is entered.
TEST_F(OlderRoomWindowTest, JoiningByNameChecksTheRoomsLevel) {
    // Made before the game enters its lobby. Run ticks both worlds whatever scene the game is in,
    // so the partner can connect already.
    PartnerCreates("star", 4, false);
    OpenOlderWindow(1);
    ASSERT_TRUE(Press("MultiPlayerWindow/Panel/RoomsPanel/JoinByName"));
    TypeRoomName("star");
    ASSERT_TRUE(Press("MultiPlayerWindow/Panel/CreatePanel/Done"));
    ASSERT_TRUE(Run([&] { return MessageShown(); })) << LogLines();
    EXPECT_EQ(Message(), UI::MultiPlayersWindow::LockedLevelMessage(4));
    // The refusal is shown first; leaving the room takes another exchange with the server.
    ASSERT_TRUE(Run([&] { return !Manager().IsInRoom(); }));
    EXPECT_EQ(static_cast<int>(Manager().OnlineQuest->OnlineID), 1) << "the picked level stays";
    EXPECT_TRUE(Older().startedShowing());

    // A client is in one room at a time, so the partner leaves "star" before making "sun".
    ASSERT_TRUE(partnerSession.Client().LeaveRoom());
    ASSERT_TRUE(Run([&] { return !partnerSession.Client().InRoom(); }));
    RoomOptions options;
    // Level 1 is the level picked in this test, so this room is allowed and the window hands over
    // to the lobby tab.
    options.properties = {{"Level", NetValue(1)}};
    options.visible = false;
    ASSERT_TRUE(partnerSession.Client().CreateRoom("sun", options));
    ASSERT_TRUE(Run([&] { return partnerSession.Client().InRoom(); }));
    TypeRoomName("sun");
    ASSERT_TRUE(Press("MultiPlayerWindow/Panel/CreatePanel/Done"));
    ASSERT_TRUE(Run([&] { return HandedOver(); })) << LogLines();
    EXPECT_EQ(Manager().Client().Room()->Name(), "sun");
    EXPECT_EQ(Manager().Client().Room()->PlayerCount(), 2u);
}

TEST_F(OlderRoomWindowTest, ClosingWithoutARoomGoesBackToTheJoinTab) {
    OpenOlderWindow(1);
    // Closed without any room made or joined, so there is nothing to leave.
    ASSERT_TRUE(Press("MultiPlayerWindow/Panel/Close"));
    EXPECT_FALSE(Older().startedShowing());
    EXPECT_TRUE(Shown("JoinRoomTab"));
    EXPECT_FALSE(Manager().IsInRoom());
}

TEST_F(OnlineLobbyTest, BothLoadTheRoomsLevelAndACompletionIsPaidOnce) {
    Managers::SaveLoad::gameData.onlineDoneLevels = {1};
    StartLevelTogether(2);
    ASSERT_TRUE(Managers::OnlineLevelManager::ins);
    // The player's robot appears only after the exchange of "SetQuest" and "LoadLevel" with the
    // partner, so this wait covers the whole start.
    ASSERT_TRUE(Run([&] { return Level().GetMyPlayer() != nullptr; })) << LogLines();
    // Exactly one entry: the master told the partner the level once.
    EXPECT_EQ(PartnerCalls().calls, std::vector<std::string>{"SetQuest 2"});
    ASSERT_TRUE(Level().onlineLevel);
    // Compared by its beginning only, which leaves room for a suffix after the level's name.
    EXPECT_EQ(Level().onlineLevel->gameObject().name.rfind("OnlineLevel2", 0), 0u) << "chosen by its level, not its place";
    EXPECT_FALSE(Level().loading->activeSelf());
    // The windows are counted from zero, so level 2 has index 1.
    EXPECT_TRUE(Level().levelWindows[1]->startedShowing()) << "the second level's instructions";
    EXPECT_FALSE(Level().levelWindows[0]->startedShowing());
    const Vector3 spawn = Level().onlineLevel->player1Spawn->transform().position();
    EXPECT_LT(Vector3::Distance(Level().GetMyPlayer()->transform().position(), spawn), 0.01f) << "the master at player 1's place";
    // The rest of the game must see the same robot as the level does.
    EXPECT_EQ(Managers::GameManager::instance->GetCurrentPlayer(), Level().GetMyPlayer());
    Managers::CanvasManager& hud = *Managers::CanvasManager::instance;
    EXPECT_EQ(hud.playerName->text, "Robo") << "the HUD names both players";
    EXPECT_EQ(hud.playerNameOther->text, "نور");

    const int before = Points();
    // The partner sends the completion twice, as happens when both devices report the same goal.
    ASSERT_TRUE(partnerSession.FindView(1)->RPC("LevelCompleted", RpcTarget::All));
    ASSERT_TRUE(partnerSession.FindView(1)->RPC("LevelCompleted", RpcTarget::All));
    // Waits until the second report has been handled. Without this the points could be read before
    // a double payment had the chance to happen.
    ASSERT_TRUE(Run([&] { return log.Has("LevelCompleted again in the same level: ignored"); }));
    EXPECT_EQ(Points(), before + 50) << "paid once";
    // Level 2 is added once to the 1 set at the start; a second entry would show here.
    EXPECT_EQ(Managers::SaveLoad::gameData.onlineDoneLevels, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains("CompleteOnlineLevel"));

    // The lobby must be loaded before Window() can find anything, so the scene's name is tested
    // first in the condition.
    ASSERT_TRUE(Run([&] { return game.ActiveScene().name() == "Lobby" && Window().messageWindow->startedShowing(); }));
    EXPECT_FALSE(Manager().IsInRoom());
    // The flag was used up when the question was opened, so a later visit to the lobby does not
    // ask again.
    EXPECT_FALSE(Manager().showPlayAgain) << "asked once";
}

TEST_F(OnlineLobbyTest, ThePartnerLeavingFailsTheLevelForTheOneWhoStays) {
    StartLevelTogether(1);
    ASSERT_TRUE(Run([&] { return Managers::OnlineLevelManager::ins && Level().GetMyPlayer() != nullptr; })) << LogLines();
    ASSERT_TRUE(partnerSession.Client().LeaveRoom());
    ASSERT_TRUE(Run([&] { return Level().misstionFaild->startedShowing(); }));
    EXPECT_EQ(Level().reasonText->text, Managers::OnlineLevelManager::kOtherPlayerLeft);
    // The robot stays frozen, so the player cannot walk on behind the failure window.
    EXPECT_TRUE(Level().GetMyPlayer()->PlayerMover()->freeze);
    EXPECT_TRUE(log.Contains("Failed_OnlineLevel"));
    EXPECT_TRUE(log.Contains("Other_Player_Left"));
    // Two parts of the game report the same departure. The first one fails the level and the later
    // one only leaves this line in the log.
    ASSERT_TRUE(Run([&] {
        return log.Has("MisstionFaild after the level ended: ignored (" +
                       std::string(Managers::OnlineLevelManager::kOtherPlayerLeft) + ")");
    })) << "the spawner's and the room's reports make one failure";
}

TEST_F(OnlineLobbyTest, LevelOneIsWonByBothPushingTheRockAndASecondPushIsIgnored) {
    StartLevelTogether(1);
    // Both robots must exist before the rock can be played: the winning push needs the two of
    // them.
    ASSERT_TRUE(Run([&] { return Managers::OnlineLevelManager::ins && Level().GetMyPlayer() && Level().GetOtherPlayer(); }))
        << LogLines();
    Gameplay::Level1Interactive* rock = game.FindObjectOfType<Gameplay::Level1Interactive>();
    ASSERT_TRUE(rock) << "the master made the level's rock for the room";
    const std::uint32_t rockView = rock->GetComponent<NetworkView>()->ViewId();
    // The partner's copy is needed because the partner's calls below are sent on its view.
    ASSERT_TRUE(Run([&] { return partnerSession.FindView(rockView) != nullptr && rock->myOnlinePlayer; }));

    // The player walks up to the rock: the interact button is offered and pressed.
    Level().GetMyPlayer()->transform().SetPosition(rock->transform().position() + Vector3(-2, 0, 0));
    Managers::CanvasManager& hud = *Managers::CanvasManager::instance;
    ASSERT_TRUE(Run([&] { return hud.interactButton->gameObject().activeInHierarchy(); }));
    ASSERT_TRUE(hud.interactButton->Press());
    EXPECT_TRUE(rock->_isPickedByMe);
    EXPECT_TRUE(Level().GetMyPlayer()->PlayerMover()->freeze) << "waiting for the partner";
    EXPECT_TRUE(Level().levelWindows[0]->waiting->activeSelf());
    // Called directly, since the press before may have taken the button away. The player is
    // already in the list, so it stays at one.
    rock->OnBubbleClicked();
    EXPECT_EQ(rock->players.size(), 1u) << "a second press by the same player does nothing";

    // The partner pressed at the same moment: it announces its press and, with both, sends the push.
    NetworkView* partnerRock = partnerSession.FindView(rockView);
    ASSERT_TRUE(partnerRock->RPC("OtherTriggerLevel", RpcTarget::Others));
    // The game saw both presses as well and sends a push of its own, so two OnMove calls reach it.
    // The rock starts with the first.
    ASSERT_TRUE(partnerRock->RPC("OnMove", RpcTarget::All, {NetValue(true)}));
    ASSERT_TRUE(Run([&] { return rock->_moveRock; }));
    EXPECT_TRUE(log.Contains("StartPushingRock"));
    const float start = rock->rock->transform().position().x;
    // The partner sent only one OnMove, so this line proves that both pushes arrived and that the
    // later one changed nothing.
    ASSERT_TRUE(Run([&] { return log.Has("OnMove while the rock moves already: ignored"); }));
    Run([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_GT(rock->rock->transform().position().x, start) << "pushed along +x";

    const int before = Points();
    // The rock rolls to its target in game time. The lambda waits for level 1 to be recorded as
    // done, and the message tells how far the rock came if it is not.
    ASSERT_TRUE(
        Run([&] { return Managers::SaveLoad::gameData.onlineDoneLevels == std::vector<int>{1}; }, std::chrono::seconds(20)))
        << "rock at x " << rock->rock->transform().position().x << " of " << rock->target->transform().position().x << ", time "
        << game.time();
    // The rock counts as delivered from half a unit away, so its position is not compared exactly.
    EXPECT_LE(Vector3::Distance(rock->rock->transform().position(), rock->target->transform().position()), 0.5f);
    EXPECT_EQ(Points(), before + 50);
    ASSERT_TRUE(Run([&] { return game.ActiveScene().name() == "Lobby"; }));
}

TEST_F(OnlineLobbyTest, LevelTwoIsWonByCarryingTheBoxByItsTwoHandles) {
    Managers::SaveLoad::gameData.onlineDoneLevels = {1};
    StartLevelTogether(2);
    ASSERT_TRUE(Run([&] { return Managers::OnlineLevelManager::ins && Level().GetMyPlayer() && Level().GetOtherPlayer(); }))
        << LogLines();
    Gameplay::Level2Interactive* box = game.FindObjectOfType<Gameplay::Level2Interactive>();
    ASSERT_TRUE(box && Gameplay::TheBox::ins);
    Gameplay::TheBox& carried = *Gameplay::TheBox::ins;
    const std::uint32_t boxView = box->GetComponent<NetworkView>()->ViewId();
    // The partner's grip is later sent on this view, so its copy has to exist first.
    ASSERT_TRUE(Run([&] { return partnerSession.FindView(boxView) != nullptr; }));
    Gameplay::PlayerManager& mine = *Level().GetMyPlayer();
    Gameplay::PlayerManager& other = *Level().GetOtherPlayer();

    // The player walks to the right handle and grips it: turned across the box, walked to the
    // handle's place, then waiting for the partner.
    Gameplay::GrippableHandle& right = *carried.Handle1;
    // One unit to the side of the right handle is near enough for the interact button to be
    // offered.
    mine.transform().SetPosition(right.transform().position() + Vector3(1, 0, 0));
    Managers::CanvasManager& hud = *Managers::CanvasManager::instance;
    ASSERT_TRUE(Run([&] { return hud.interactButton->gameObject().activeInHierarchy(); }));
    ASSERT_TRUE(hud.interactButton->Press());
    // The robot freezes once it stands at the handle, so the angles and positions below are read
    // after it has settled.
    ASSERT_TRUE(Run([&] { return mine.PlayerMover()->freeze; }));
    EXPECT_TRUE(right.IsGripped());
    EXPECT_NEAR(mine.PlayerMover()->body()->rotation().eulerAngles().y, 90, 0.5f) << "a right handle turns the robot to 90";
    const Vector3 stand = right.playerPos->transform().position();
    // Only x and z are compared: the handle's place sets where the robot stands, not its height.
    EXPECT_NEAR(mine.transform().position().x, stand.x, 0.01f);
    EXPECT_NEAR(mine.transform().position().z, stand.z, 0.01f);
    EXPECT_EQ(box->trigger, std::vector<std::string>{"Player1"});
    EXPECT_TRUE(Level().levelWindows[1]->waiting->activeSelf());
    // One grip is not enough. The box becomes movable only when both handles are held.
    EXPECT_FALSE(carried.isMovable);

    // The partner gripped the left one.
    ASSERT_TRUE(partnerSession.FindView(boxView)->RPC("OtherTriggerLevel", RpcTarget::Others, {NetValue("HandleLeft")}));
    // With the partner's grip both handles are held, which frees the box and lets the player's
    // robot move again.
    ASSERT_TRUE(Run([&] { return carried.isMovable; }));
    EXPECT_EQ(box->otherGrip.Get(), carried.Handle2.Get());
    ASSERT_TRUE(other.PlayerMover()->body()) << "the partner's robot is dressed";
    // Euler angles are given from 0 to 360, so a turn of -90 reads as 270.
    EXPECT_NEAR(other.PlayerMover()->body()->rotation().eulerAngles().y, 270, 0.5f) << "a left handle: -90";
    EXPECT_FALSE(mine.PlayerMover()->freeze);
    EXPECT_TRUE(mine.PlayerMover()->isCarryingBox);
    EXPECT_EQ(carried.rightManager.Get(), &mine);

    // Both walk sideways towards the goal; the partner's robot comes as its stream would bring it.
    other.GetComponent<NetworkTransform>()->SetEnabled(false);
    const float startZ = carried.transform().position().z;
    // The condition also does the walking, as Run calls it once per frame. The partner's robot
    // moves 0.07 along z each time, about 4.2 units per second of game time at 60 frames.
    ASSERT_TRUE(Run(
        [&] {
            mine.PlayerMover()->Move(-1.0f, 0.0f);
            other.transform().SetPosition(other.transform().position() + Vector3(0, 0, 0.07f));
            return Managers::SaveLoad::gameData.onlineDoneLevels == std::vector<int>{1, 2};
        },
        std::chrono::seconds(20)))
        << "box at z " << carried.transform().position().z << " from " << startZ;
    // Reaching the goal takes the box out of play again, so the two robots cannot carry it
    // further.
    EXPECT_FALSE(carried.isMovable) << "the box stops in its goal";
    EXPECT_NEAR(carried.transform().position().y, carried.carryHighestPoint, 1e-3f);
}

TEST_F(OnlineLobbyTest, APartnersEmptyBatteryFailsTheLevelForBoth) {
    StartLevelTogether(1);
    ASSERT_TRUE(Run([&] { return Managers::OnlineLevelManager::ins && Level().GetMyPlayer() && Level().GetOtherPlayer(); }))
        << LogLines();
    // The partner's robot tells the others that its battery is empty ("OtherEnergyDepleted").
    Level().GetOtherPlayer()->PlayerMover()->OtherEnergyDepleted();
    // The report comes from the partner's robot, yet the window opens here: one empty battery ends
    // the level for both.
    ASSERT_TRUE(Run([&] { return Level().misstionFaild->startedShowing(); }));
    EXPECT_EQ(Level().reasonText->text, Managers::OnlineLevelManager::kBatteryOut);
    EXPECT_TRUE(Level().GetMyPlayer()->PlayerMover()->freeze);
    // Tests for an empty list before reading its last entry. The last entry is used because
    // "SetQuest" came earlier.
    ASSERT_TRUE(Run([&] { return !PartnerCalls().calls.empty() && PartnerCalls().calls.back().rfind("MisstionFaild", 0) == 0; }));
    EXPECT_EQ(PartnerCalls().calls.back(), "MisstionFaild " + std::string(Managers::OnlineLevelManager::kBatteryOut))
        << "the failure reaches both";

    // The countdown runs out: "0 s", a second later back in the lobby, out of the room.
    auto& countdown = static_cast<UI::MisstionFaildWindow&>(*Level().misstionFaild);
    ASSERT_TRUE(Run([&] { return countdown.timer->text == "0 s"; }, std::chrono::seconds(20)));
    // Leaving the room and loading the lobby finish at different moments, so both are awaited
    // together.
    ASSERT_TRUE(Run([&] { return game.ActiveScene().name() == "Lobby" && !Manager().IsInRoom(); }, std::chrono::seconds(10)));
}

namespace {

// The levels before this one, done: the level is open to the player.
std::vector<int> LevelsBefore(int level) {
    // For level 4 this gives 1, 2, 3, and for level 1 an empty list.
    std::vector<int> done;
    for (int i = 1; i < level; ++i) done.push_back(i);
    return done;
}

// Adds to the lobby fixture what levels 3 to 5 share: starting them with the earlier levels done,
// walking the robot to a place and letting the partner's device report its part. The partner's
// world has no fuses or boxes of its own, so its moves are sent as calls on the game's views.
class PowerStationLevelTest : public OnlineLobbyTest {
protected:
    void StartPowerLevel(int level) {
        // Set before the lobby is loaded, which happens inside StartLevelTogether. The level's
        // cell has to be open by then.
        Managers::SaveLoad::gameData.onlineDoneLevels = LevelsBefore(level);
        StartLevelTogether(level);
        ASSERT_TRUE(Run([&] { return Managers::OnlineLevelManager::ins && Level().GetMyPlayer() && Level().GetOtherPlayer(); }))
            << LogLines();
        ASSERT_TRUE(Level().onlineLevel);
        // Confirms that the level started is the one asked for, before a test looks for its
        // objects.
        ASSERT_EQ(Level().onlineLevel->onlineQuest->OnlineID, static_cast<Missions::OnlineID>(level));
    }
    Managers::CanvasManager& Hud() { return *Managers::CanvasManager::instance; }
    // activeInHierarchy, so the button also counts as hidden when the part of the HUD around it
    // is.
    bool ButtonShown() { return Hud().interactButton->gameObject().activeInHierarchy(); }
    // The player's robot goes there and presses the interact button as soon as it is offered.
    void WalkAndPress(const Vector3& place) {
        // The robot is set down there and does not walk. The frames of the wait then let the level
        // notice it and offer the button.
        Level().GetMyPlayer()->transform().SetPosition(place);
        ASSERT_TRUE(Run([&] { return ButtonShown(); })) << "nothing offered at " << place.x << ", " << place.z;
        ASSERT_TRUE(Hud().interactButton->Press());
    }
    // A call of the partner's device on a view of the level.
    void PartnerSends(std::uint32_t view, const std::string& method) {
        // Sent through the room client with only the view's id, so the partner's world needs no
        // object with that view. The game receives it like any other player's call.
        ASSERT_TRUE(partnerSession.Client().RemoteCall(view, method, RpcTarget::Others));
    }
    bool Completed(int level) {
        const std::vector<int>& done = Managers::SaveLoad::gameData.onlineDoneLevels;
        // Searches the list instead of comparing it, since the earlier levels are in it as well.
        return std::find(done.begin(), done.end(), level) != done.end();
    }
    bool PartnerHeard(const std::string& call) {
        // Read from the partner's present scene, so this must be asked before that scene is
        // replaced by another.
        const std::vector<std::string>& calls = PartnerCalls().calls;
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // Levels 3 and 5: the player carries the first and the third fuse, the partner's device
    // reports the others; the last placement completes the level on both devices.
    void PlayFuseLevel(int level) {
        StartPowerLevel(level);
        std::vector<Gameplay::Level3Interactive*> fuses = game.FindObjectsOfType<Gameplay::Level3Interactive>();
        ASSERT_EQ(fuses.size(), 4u);
        // The order in which objects are found is not promised, so sorting by name fixes which
        // fuse is whose.
        std::sort(fuses.begin(), fuses.end(), [](auto* a, auto* b) { return a->gameObject().name < b->gameObject().name; });
        // Station and manager are taken from the first fuse and used for all four, which all
        // belong to the same station.
        Gameplay::FusePowerStation& station = *fuses[0]->targetStation;
        Gameplay::Level3Manager& manager = *fuses[0]->manager;
        // Two units in front of the place volume, along -z, is where the robot is offered to put a
        // fuse in.
        const Vector3 goal = station.transform().Find("PlaceVolume")->position() + Vector3(0, 0, -2);
        Gameplay::PlayerManager& mine = *Level().GetMyPlayer();
        const int needed = Level().onlineLevel->onlineQuest->TotalDeliverCount;
        ASSERT_EQ(needed, 4);
        const int before = Points();

        // The index decides who carries: 0 and 2 are the player's, 1 and 3 the partner's. That
        // makes two each, as checked after the loop.
        for (int i = 0; i < needed; ++i) {
            SCOPED_TRACE(fuses[static_cast<size_t>(i)]->gameObject().name);
            Gameplay::Level3Interactive& fuse = *fuses[static_cast<size_t>(i)];
            const std::uint32_t view = fuse.GetComponent<NetworkView>()->ViewId();
            // Checked at the start of each round, so a level that ended after one, two or three
            // fuses would be caught.
            EXPECT_FALSE(Completed(level)) << "not before the last fuse";
            if (i % 2 == 0) {
                WalkAndPress(fuse.transform().position() + Vector3(1, 0, 0));
                EXPECT_EQ(fuse.carriedBy, "Me");
                EXPECT_TRUE(mine.isCarrying);
                EXPECT_TRUE(station.transform().Find("Canvas-Object")->gameObject().activeSelf())
                    << "the station shows where to go";
                WalkAndPress(goal);
                // The hand is free again; otherwise the next fuse would not be offered.
                EXPECT_FALSE(mine.isCarrying);
                EXPECT_FALSE(fuse.gameObject().activeSelf()) << "the fuse is in the station";
                EXPECT_FALSE(ButtonShown());
            } else {
                // "Carry" and "Drop" are sent apart, with a wait between, so that the state in the
                // partner's hand can be seen before the fuse is gone.
                PartnerSends(view, "Carry");
                ASSERT_TRUE(Run([&] { return fuse.carriedBy == "Other"; }));
                EXPECT_FALSE(fuse.canInteract) << "a fuse in the partner's hand offers nothing";
                PartnerSends(view, "Drop");
                ASSERT_TRUE(Run([&] { return !fuse.gameObject().activeSelf(); }));
            }
            // After round i exactly i + 1 fuses are counted, whoever placed them: after the second
            // round one of each makes 2.
            EXPECT_EQ(manager.collectedByMe.size() + manager.collectedByOther.size(), static_cast<size_t>(i + 1));
        }
        EXPECT_EQ(manager.collectedByMe.size(), 2u);
        EXPECT_EQ(manager.collectedByOther.size(), 2u);
        // The station has three lamps for four fuses, so lamps are not counted one to a fuse; with
        // the last fuse all three are lit.
        for (int lamp = 1; lamp <= 3; ++lamp) EXPECT_TRUE(station.IsPowerSupplyLit(lamp)) << "lamp " << lamp;
        // The completion must be saved here and have reached the partner, and it is awaited before
        // the return to the lobby.
        ASSERT_TRUE(Run([&] { return Completed(level) && PartnerHeard("LevelCompleted"); })) << LogLines();
        // The reward is read from the level's own data, so the check holds for both levels that
        // use this helper.
        EXPECT_EQ(Points(), before + Level().onlineLevel->onlineQuest->points);
        ASSERT_TRUE(Run([&] { return game.ActiveScene().name() == "Lobby"; }));
        // Fuses, station and robot belong to the level that has been unloaded. From here on only a
        // fresh search may be used, not the references above.
        EXPECT_TRUE(game.FindObjectsOfType<Gameplay::Level3Interactive>().empty()) << "no fuse rides on into the lobby";
    }
};

}  // namespace

// Starts with levels 1 and 2 done. The player places the first and third fuse in the order of
// their names, the partner the second and fourth.
TEST_F(PowerStationLevelTest, LevelThreeIsWonWhenBothPlayersTogetherPlaceFourFuses) { PlayFuseLevel(3); }

// The fifth level won: back in the lobby the closing video plays over the hidden window for its
// whole length; then the lobby comes back, with its music and the play-again question, and the
// answer brings the message that every online level is done. It plays once.
TEST_F(PowerStationLevelTest, LevelFiveIsWonAtTheBigStationAndTheClosingVideoFollowsOnce) {
    PlayFuseLevel(5);
    // The window is looked up anew, since this is the lobby loaded after the level.
    ASSERT_TRUE(Run([&] { return Window().video && Window().video->GetComponent<UI::OutroVideo>(); }));
    EXPECT_FALSE(Window().IsCanvasEnabled()) << "the video stands in for the lobby";
    engine::AudioSource& music = *Managers::AudioManager::instance->music;
    int frames = 0;
    // Run calls the condition once a frame, so it counts frames: 60 * 34 = 2040 of them are 34 s
    // of game time. The larger deadline allows for the real time so many frames may take.
    ASSERT_TRUE(Run([&] { return ++frames == 60 * 34; }, std::chrono::seconds(120)));
    EXPECT_TRUE(Window().video) << "still playing after 34 s";
    EXPECT_FALSE(Window().IsCanvasEnabled());
    // The video removes itself; no button is pressed in this test.
    ASSERT_TRUE(Run([&] { return !Window().video; }));
    EXPECT_LE(frames, 60 * 36) << "it ends by itself after 35 s";
    EXPECT_TRUE(Window().IsCanvasEnabled());
    EXPECT_TRUE(Shown("SelectLevelTab"));
    ASSERT_TRUE(Run([&] { return music.isPlaying(); })) << "the music comes back with the lobby";
    ASSERT_TRUE(Window().messageWindow->startedShowing()) << "play again?";
    // The answer "yes" leads to the message that all is done, because no online level is left
    // after the fifth.
    ASSERT_TRUE(Press("PlayAgain/Panel/Yes"));
    EXPECT_TRUE(log.Contains("PlayWithPlayerAgain"));
    ASSERT_TRUE(Run([&] { return Window().doneMessageWindow->startedShowing(); }));
    EXPECT_EQ(Window().doneMessageWindow->messageText->text,
              Managers::LocalizationManager::instance->GetLocalizedTextValue("finished_online_missions", "?"));
    // Cleared now, so the visit to the lobby below must not start the video again.
    EXPECT_FALSE(Manager().firstFinish);

    game.LoadScene("Lobby");
    frames = 0;
    // Thirty frames are half a second, time enough for the new window to open a video if it were
    // going to.
    ASSERT_TRUE(Run([&] { return ++frames == 30; }));
    EXPECT_FALSE(Window().video) << "once";
    EXPECT_FALSE(game.FindObjectOfType<UI::OutroVideo>());
    EXPECT_TRUE(Window().IsCanvasEnabled());
}

TEST_F(PowerStationLevelTest, ARobotWithAFuseInHandIsOfferedNoOtherFuse) {
    StartPowerLevel(3);
    std::vector<Gameplay::Level3Interactive*> fuses = game.FindObjectsOfType<Gameplay::Level3Interactive>();
    // A second fuse is needed to be refused.
    ASSERT_GE(fuses.size(), 2u);
    WalkAndPress(fuses[0]->transform().position() + Vector3(1, 0, 0));
    ASSERT_TRUE(Level().GetMyPlayer()->isCarrying);
    Level().GetMyPlayer()->transform().SetPosition(fuses[1]->transform().position() + Vector3(1, 0, 0));
    // The button's absence only means something after the level has had time to offer it.
    Run([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_FALSE(ButtonShown()) << "one fuse at a time";
    EXPECT_EQ(fuses[1]->carriedBy, "");
}

TEST_F(PowerStationLevelTest, LevelFourIsWonByTheSecondFullBoxAtTheStation) {
    StartPowerLevel(4);
    Gameplay::PlayerManager& mine = *Level().GetMyPlayer();
    // Pads and boxes exist once for each player. The ones on the left are the player's here, the
    // others stand for the partner's.
    Gameplay::DroneInteractive* pad = nullptr;
    for (Gameplay::DroneInteractive* candidate : game.FindObjectsOfType<Gameplay::DroneInteractive>())
        if (candidate->gameObject().name == "PadLeft") pad = candidate;
    ASSERT_TRUE(pad && pad->Drone);
    Gameplay::DroneController& drone = *pad->Drone;
    Gameplay::PlayerBox* box = nullptr;
    Gameplay::PlayerBox* partnerBox = nullptr;
    for (Gameplay::PlayerBox* candidate : game.FindObjectsOfType<Gameplay::PlayerBox>())
        (candidate->gameObject().name == "BoxLeft" ? box : partnerBox) = candidate;
    ASSERT_TRUE(box && partnerBox);
    Gameplay::Level4PowerStation& station = *box->targetStation;
    const int needed = Level().onlineLevel->onlineQuest->TotalDeliverCount;
    // Three is the number of items that fill one box. The level itself asks for two full boxes, as
    // the end of the test shows.
    ASSERT_EQ(needed, 3);

    // The drone takes off from its pad and the joystick flies it.
    WalkAndPress(pad->transform().position() + Vector3(1, 0, 0));
    // True when the drone is at rest in the air: not moving up or down and with its collider
    // switched on. Only then can it take its next order.
    const auto flying = [&] { return !drone.elevating && drone.colider->enabled; };
    ASSERT_TRUE(Run([&] { return flying() && drone.canControl; }));
    EXPECT_NEAR(drone.transform().position().y, drone.reqHighest, 1e-3f);
    EXPECT_EQ(Hud().ControllingObject(), Managers::ControlObject::Drone);
    // Sets the drone straight above a place at its flying height, so only x and z come from the
    // place.
    const auto over = [&](const engine::Transform& place) {
        Vector3 at = place.position();
        at.y = drone.reqHighest;
        drone.transform().SetPosition(at);
    };

    int dropped = 0;
    for (Gameplay::Level4Interactive* item : game.FindObjectsOfType<Gameplay::Level4Interactive>()) {
        // Skips the partner's items and stops after three. The loop runs over a list made once, so
        // items that are used up do not disturb it.
        if (item->manager.Get() != box || dropped == needed) continue;
        SCOPED_TRACE(item->gameObject().name);
        EXPECT_FALSE(box->isFull);
        over(item->transform());
        ASSERT_TRUE(Run([&] { return ButtonShown(); })) << "the item is offered to the drone above it";
        ASSERT_TRUE(Hud().interactButton->Press());
        // Lifting takes the drone down and up again, so the test waits until the item is held and
        // the drone is back in the air.
        ASSERT_TRUE(Run([&] { return item->carriedBy == "Me" && flying(); })) << "lifted and back at the flying height";
        EXPECT_TRUE(drone.isCarrying);
        EXPECT_TRUE(box->transform().Find("Canvas-Object")->gameObject().activeSelf()) << "the box shows where the item goes";
        over(box->transform());
        ASSERT_TRUE(Run([&] { return ButtonShown(); })) << "the box is offered to the carrying drone";
        ASSERT_TRUE(Hud().interactButton->Press());
        // Each drop fills one slot: with none dropped before it waits for 1, and the last round
        // waits for 3.
        ASSERT_TRUE(Run([&] { return box->FilledSlots() == dropped + 1; }));
        ++dropped;
        // After the third item the full box sends the drone away, so waiting for it to fly again
        // would run into the deadline.
        if (dropped < needed) {
            ASSERT_TRUE(Run([&] { return flying(); }));
        }
    }
    ASSERT_EQ(dropped, needed);
    EXPECT_TRUE(box->isFull);
    ASSERT_TRUE(Run([&] { return !drone.gameObject().activeSelf(); })) << "the full box sends the drone home";
    // The joystick goes back to the robot, which must be steerable to carry the box.
    EXPECT_EQ(Hud().ControllingObject(), Managers::ControlObject::Player);

    // The robot carries its full box into the station.
    WalkAndPress(box->transform().position() + Vector3(1, 0, 0));
    EXPECT_EQ(box->carriedBy, "Me");
    EXPECT_TRUE(mine.isCarrying);
    WalkAndPress(station.transform().position() + Vector3(0, 0, -2));
    EXPECT_EQ(station.drops.size(), 1u);
    EXPECT_FALSE(box->gameObject().activeSelf());
    // Time for a completion that should not come; only then does the check below say something.
    Run([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(Completed(4)) << "one box is not enough";

    // The partner flew its drone, filled its box and brings it.
    for (Gameplay::DroneInteractive* other : game.FindObjectsOfType<Gameplay::DroneInteractive>())
        if (other != pad) PartnerSends(other->networkView->ViewId(), "Fly");
    // "Carry" and "DropBox" stand for the partner's robot. The wait between them shows that the
    // box was seen in its hand.
    PartnerSends(partnerBox->networkView->ViewId(), "Carry");
    ASSERT_TRUE(Run([&] { return partnerBox->carriedBy == "Other"; }));
    PartnerSends(partnerBox->networkView->ViewId(), "DropBox");
    ASSERT_TRUE(Run([&] { return Completed(4) && PartnerHeard("LevelCompleted"); })) << LogLines();
    // The second box made the difference: the station held one drop when the level was still open
    // and holds two now.
    EXPECT_EQ(station.drops.size(), 2u);
}

// A completed fifth level (the partner's device saw the goal): the video's skip button ends the
// video at once and the lobby comes back; nothing closes or opens later.
TEST_F(PowerStationLevelTest, TheClosingVideoAfterTheFifthLevelCanBeSkipped) {
    StartPowerLevel(5);
    // Reported by the partner at once, so the test reaches the video without playing through the
    // four fuses.
    ASSERT_TRUE(partnerSession.FindView(1)->RPC("LevelCompleted", RpcTarget::All));
    ASSERT_TRUE(Run([&] { return game.ActiveScene().name() == "Lobby" && Window().video; })) << LogLines();
    EXPECT_FALSE(Window().IsCanvasEnabled());
    Transform* skip = Window().video->transform().Find("Canvas/SkipButton");
    ASSERT_TRUE(skip);
    int frames = 0;
    // One second of the video runs first, so the skip interrupts one that is really playing.
    ASSERT_TRUE(Run([&] { return ++frames == 60; }));
    ASSERT_TRUE(skip->gameObject().GetComponent<Button>()->Press());
    EXPECT_FALSE(Window().video) << "skipped at once";
    EXPECT_TRUE(Window().IsCanvasEnabled());
    EXPECT_TRUE(Shown("SelectLevelTab"));
    EXPECT_TRUE(Window().messageWindow->startedShowing()) << "play again?";
    frames = 0;
    // 60 * 40 = 2400 frames are 40 s of game time, more than the 35 s the video lasts. An ending
    // still pending from the skipped video would have come by then.
    ASSERT_TRUE(Run([&] { return ++frames == 60 * 40; }, std::chrono::seconds(120)));
    EXPECT_TRUE(Window().IsCanvasEnabled()) << "the stopped video hides nothing later";
    EXPECT_FALSE(game.FindObjectOfType<UI::OutroVideo>());
}

// The question after the fifth level left unanswered (the child skipped the video and went on):
// the next level won, here the first one again, brings the question but no closing video.
TEST_F(PowerStationLevelTest, TheClosingVideoComesOnlyAfterTheFifthLevel) {
    StartPowerLevel(5);
    ASSERT_TRUE(partnerSession.FindView(1)->RPC("LevelCompleted", RpcTarget::All));
    ASSERT_TRUE(Run([&] { return game.ActiveScene().name() == "Lobby" && Window().video; })) << LogLines();
    ASSERT_TRUE(Window().video->transform().Find("Canvas/SkipButton")->gameObject().GetComponent<Button>()->Press());
    // The partner has to be out of the old room before it can join the new one. It stays
    // connected, so PartnerConnects has nothing to do later.
    ASSERT_TRUE(partnerSession.Client().LeaveRoom());
    ASSERT_TRUE(Run([&] { return !partnerSession.Client().InRoom(); }));

    // Level 1 is played again with all five levels already done, so it is the level just won and
    // not the list that must decide about the video.
    StartLevelTogether(1);
    ASSERT_TRUE(Run([&] { return Managers::OnlineLevelManager::ins && Level().onlineLevel; })) << LogLines();
    ASSERT_TRUE(partnerSession.FindView(1)->RPC("LevelCompleted", RpcTarget::All));
    // The question is the same as after the fifth level, so its window shows that the lobby has
    // dealt with the completion.
    ASSERT_TRUE(Run([&] { return game.ActiveScene().name() == "Lobby" && Window().messageWindow->startedShowing(); }))
        << LogLines();
    int frames = 0;
    // Half a second of frames, in case a video were to open after the question.
    ASSERT_TRUE(Run([&] { return ++frames == 30; }));
    EXPECT_FALSE(Window().video) << "the first level has no closing video";
    EXPECT_TRUE(Window().IsCanvasEnabled());
}
