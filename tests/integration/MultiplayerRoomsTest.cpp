// The multiplayer session against the real marvolt-rooms: the game's MultiPlayerManager in one
// world, and in the same process the other players: plain room clients, a second world with
// its own network session (for views, remote calls, state and scene loading), and a client
// that vanishes without a word.
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "RoomsPeer.h"
#include "core/SaveLoad.h"
#include "engine/data/AssetDatabase.h"
#include "engine/log/LogCapture.h"
#include "engine/net/EnetLibrary.h"
#include "engine/net/RoomMessageCodec.h"
#include "engine/net/RoomProtocol.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/netsync/NetworkTransform.h"
#include "engine/netsync/NetworkView.h"
#include "engine/runtime/World.h"
#include "missions/OnlineQuestList.h"
#include "multiplayer/MultiPlayerManager.h"
#include "support/ProcessRig.h"
#include "support/RoomsProcess.h"

using namespace engine;
using Managers::MultiPlayerManager;
using rooms_it::RoomsPeer;

namespace {

// The plain clients, the vanishing client and the second world all present this same version when
// they connect, like the game's own session.
constexpr const char* kAppVersion = "marvolt-1";  // the game's default
// The game time one Tick advances. Run sleeps only about 1 ms of real time between frames, so 60
// ticks are one second for the game but can pass much faster on the clock.
constexpr float kFrame = 1.0f / 60.0f;

// The remote calls that reached a scene's view 1 (the level manager's), in order.
struct CallLog : Behaviour {
    // One entry per call: the method name, then its arguments, as in "SetQuest 3 1". One vector
    // comparison therefore checks both the order and the arguments.
    std::vector<std::string> calls;
    void Awake() override {
        // The view is used unchecked, so it has to sit on the same object already.
        // Scenes::BuildScene adds the NetworkView before this component for that reason.
        NetworkView* view = GetComponent<NetworkView>();
        // The handler's parameter types are the signature of the call. A call with a text in place
        // of an int is logged as taking (int, int) and does not reach this list.
        view->RegisterRpc("SetQuest", *this, [this](int id, int robot) {
            calls.push_back("SetQuest " + std::to_string(id) + " " + std::to_string(robot));
        });
        view->RegisterRpc("LoadLevel", *this, [this]() { calls.push_back("LoadLevel"); });
        view->RegisterRpc("MisstionFaild", *this, [this](const std::string& reason) { calls.push_back("MisstionFaild " + reason); });
    }
};

// Lobby, Multiplayer and Base_New, each with the level manager's view; the game's lobby also
// holds the session manager.
struct Scenes : SceneSource {
    // MultiPlayerManager::instance is one static pointer for the whole process, so only the game's
    // scenes build a manager. The other world is driven through its bare NetworkSession.
    bool withManager = false;
    std::vector<std::string> SceneNames() const override { return {"Lobby", "Multiplayer", "Base_New"}; }
    bool BuildScene(const std::string& name) override {
        // Builds into the current world, which is how one class serves both worlds. It relies on
        // the loading world being the current one during this call.
        World& world = World::Current();
        // The scene's name is part of the object's name, so a test can tell which scene's level
        // manager received a call, for example "MultiplayerLevelManager".
        GameObject* level = world.CreateGameObject(name + "LevelManager");
        // The id has to be the same in both worlds and in all three scenes: a remote call is
        // addressed by view id, and the tests look up FindView(1) on either side.
        level->AddComponent<NetworkView>()->viewId = 1;
        level->AddComponent<CallLog>();
        if (withManager && name == "Lobby") {
            GameObject* manager = world.CreateGameObject("MultiPlayerManager");
            // The list is named by its asset id, so AddLevels must have registered "OnlineLevels"
            // before the lobby scene is built. SetUp keeps that order.
            manager->AddComponent<MultiPlayerManager>()->levels = AssetRef<Missions::OnlineQuestList>("OnlineLevels");
        }
        return true;
    }
};

// Both sessions use this factory, so the player's avatar and its copy in the other world are built
// alike. Any prefab name but "OnlinePlayer" gives null.
GameObject* MakeAvatar(const std::string& prefab, const Vector3& position, const Quaternion& rotation) {
    if (prefab != "OnlinePlayer") return nullptr;
    GameObject* avatar = World::Current().CreateGameObject("OnlinePlayer");
    avatar->transform().SetPosition(position);
    avatar->transform().SetRotation(rotation);
    // This component carries the pose to the other world. Without it the copy would stay where it
    // was first created.
    avatar->AddComponent<NetworkTransform>();
    return avatar;
}

// A client that creates a room, stays a while, then is gone without a word (no leave, no
// disconnect): a phone that lost its network.
class VanishingClient {
public:
    // Vanish clears both pointers, so it does no harm here when a test has already called it. It
    // runs before library_ is destroyed.
    ~VanishingClient() { Vanish(); }
    // Blocks the test's thread until the server confirms the room, without ticking either world.
    // The two waits take up to 5 s each, and false means no host, no connection or no JoinedRoom
    // in time.
    bool Start(std::uint16_t port, const std::string& nickname, const std::string& room) {
        host_ = enet_host_create(nullptr, 1, RoomProtocol::kChannelCount, 0, 0);
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = port;
        peer_ = host_ ? enet_host_connect(host_, &address, RoomProtocol::kChannelCount, 0) : nullptr;
        if (!peer_ || !Await(ENET_EVENT_TYPE_CONNECT)) return false;
        // The creation follows without waiting for an answer to the greeting. Both go reliably on
        // channel 0, so ENet delivers them in this order, and the Await below discards whatever
        // arrives before JoinedRoom.
        Send(Hello{RoomProtocol::kVersion, kAppVersion, nickname});
        // The fields are filled by position, so a change in the order of CreateRoom's members has
        // to be followed here. The room is of level 1.
        Send(CreateRoom{room, "", 2, false, true, {{"Level", NetValue(1)}}, {}});
        return Await(ENET_EVENT_TYPE_RECEIVE, RoomMessageType::JoinedRoom);
    }
    // Answers the server's pings while it is still "there".
    void Pump() {
        ENetEvent e;
        // A zero time-out handles what has already arrived and returns, so the frame loop is not
        // held up. After Vanish host_ is null and the loop does nothing.
        while (host_ && enet_host_service(host_, &e, 0) > 0) {
            // The content does not matter here, but a received packet belongs to the receiver and
            // would leak if it were not destroyed.
            if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
        }
    }
    // The peer lives inside the host, so it is reset before the host is destroyed. Clearing the
    // pointers makes a second call, and a later Pump, do nothing.
    void Vanish() {
        if (peer_) enet_peer_reset(peer_);  // forgets the peer without telling it
        if (host_) enet_host_destroy(host_);
        peer_ = nullptr;
        host_ = nullptr;
    }

private:
    void Send(const RoomMessage& m) {
        const auto bytes = RoomMessageCodec::Encode(m);
        // enet_packet_create copies the bytes, since no flag says otherwise, so the local buffer
        // may go out of scope. Once sent, the packet belongs to ENet.
        enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        // Sends at once; otherwise the message would stay queued until the host is serviced again.
        enet_host_flush(host_);
    }
    // Waits up to 5 s for one event and drops the others on the way. For a received packet the
    // message type must be given too: without it no packet counts as a match.
    bool Await(ENetEventType type, std::optional<RoomMessageType> message = {}) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        ENetEvent e;
        while (std::chrono::steady_clock::now() < end) {
            // Zero means nothing came within 10 ms and a negative value means an error. Both
            // simply try again until the deadline.
            if (enet_host_service(host_, &e, 10) <= 0) continue;
            bool match = e.type == type;
            if (e.type == ENET_EVENT_TYPE_RECEIVE) {
                auto decoded = RoomMessageCodec::Decode({e.packet->data, e.packet->dataLength});
                // A packet that does not decode, or is of another type, is no match and the wait
                // goes on. It is destroyed below in either case.
                match = match && decoded && message && RoomMessageCodec::TypeOf(*decoded) == *message;
                enet_packet_destroy(e.packet);
            }
            if (match) return true;
        }
        return false;
    }

    // Declared before the host and the peer, so it is constructed first and destroyed last, after
    // Vanish has released what uses ENet.
    EnetLibrary library_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
};

// Each test gets its own server process, the game's world and a second world, all driven from the
// test's thread. Nothing moves or arrives unless Run is ticking, and a plain client hears nothing
// unless it is passed to Run.
class MultiplayerRoomsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.Error();
        // The address must be in the environment before the lobby is loaded, because the manager
        // connects in its first frame.
        rig.SetEnvironment("MARVOLT_ROOMS_HOST", "127.0.0.1");
        rig.SetEnvironment("MARVOLT_ROOMS_PORT", std::to_string(server.Port()));
        // gameData is static and would carry over from the test before. The name set next is the
        // nickname others see and the start of generated room names, as in "Robo_".
        Managers::SaveLoad::gameData = {};
        Managers::SaveLoad::gameData.player.name = "Robo";
        AddLevels();

        otherScenes.withManager = false;
        other.SetSceneSource(&otherScenes);
        other.LoadScene("Lobby");
        // Lets this world follow the scene the master loads. TheMasterLoadsTheLevelForTheWholeRoom
        // depends on it, as no test loads "Multiplayer" here directly.
        otherSession.automaticallySyncScene = true;
        otherSession.SetPrefabFactory(MakeAvatar);
        otherSession.AddListener(&otherEvents);
        otherSession.Client().SetNickname("نور");

        // Must be set before the lobby is loaded, since BuildScene reads it to decide whether to
        // create the manager.
        gameScenes.withManager = true;
        game.SetSceneSource(&gameScenes);
        game.LoadScene("Lobby");
        Session().SetPrefabFactory(MakeAvatar);
        // The manager connects at its first frame and waits in "customLobby".
        ASSERT_TRUE(Run([&] { return MultiPlayerManager::instance && Manager().Client().InLobby(); })) << server.Output();
        // Registered only after the wait above, which makes sure the manager exists and is in the
        // lobby. Each attempt adds one entry, so outcomes[0] is the first join of the test.
        Manager().OnJoinRoomCallback.AddListener(this, [this](bool ok, const std::string& text) { outcomes.emplace_back(ok, text); });
        Manager().OnLeftRoomCallback.AddListener(this, [this](const RoomPlayer& p) { leftPlayers.push_back(p.nickname); });
    }
    // Makes five levels with OnlineID 1 to 5 and the list that refers to them. The levels are
    // added first because the list holds references to them.
    void AddLevels() {
        for (int id = 1; id <= 5; ++id) {
            auto level = std::make_unique<Missions::OnlineQuestSo>();
            level->id = "OnlineLevel" + std::to_string(id);
            level->OnlineID = static_cast<Missions::OnlineID>(id);
            // The asset database takes the level over, and levelSo keeps only a borrowed pointer.
            // Index 0 stays null so that the index is the level number.
            levelSo[id] = assets.Add(std::move(level));
        }
        auto list = std::make_unique<Missions::OnlineQuestList>();
        list->id = "OnlineLevels";
        for (int id = 1; id <= 5; ++id) list->OnlineQuests.emplace_back(levelSo[id]);
        assets.Add(std::move(list));
        rig.UseAssets(assets);
    }

    // Valid only after SetUp's wait has seen the instance.
    MultiPlayerManager& Manager() { return *MultiPlayerManager::instance; }
    NetworkSession& Session() { return NetworkSession::Of(game); }
    CallLog& GameCalls() { return *game.FindObjectOfType<CallLog>(); }
    // Looked up anew on each use, because a scene load builds a new level manager. Its list starts
    // empty, so counts after a load begin at zero again.
    CallLog& OtherCalls() { return *other.FindObjectOfType<CallLog>(); }

    // Frames of both worlds and polls of the plain clients until `done` holds; the deadline
    // only bounds a failing test.
    bool Run(const std::function<bool()>& done, std::vector<RoomsPeer*> peers = {},
             std::chrono::milliseconds deadline = std::chrono::seconds(10), VanishingClient* vanishing = nullptr) {
        // The deadline is real time, while the worlds advance by kFrame per pass. The condition is
        // tested after a full frame of both worlds, so at least one frame runs.
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < end) {
            other.Tick(kFrame);
            game.Tick(kFrame);
            for (RoomsPeer* peer : peers) peer->client.Poll();
            if (vanishing) vanishing->Pump();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Some tests pass a condition that stays false and ignore this result. That is how they
        // let a fixed time go by before checking that something did not happen.
        return false;
    }
    // Takes a plain client through connecting and entering the lobby, each step waiting for the
    // one before. An ASSERT that fails here leaves only this helper.
    void Connect(RoomsPeer& peer) {
        ASSERT_TRUE(peer.client.Connect(server.ClientSettings(kAppVersion)));
        ASSERT_TRUE(Run([&] { return peer.events.connected == 1; }, {&peer}));
        ASSERT_TRUE(peer.client.JoinLobby("customLobby"));
        // Also waits for the first room list, so that a list found empty later means no rooms and
        // not that none had arrived.
        ASSERT_TRUE(Run([&] { return peer.client.InLobby() && !peer.events.roomLists.empty(); }, {&peer}));
    }
    void CreateRoom(RoomsPeer& peer, const std::string& name, int level, bool isPublic) {
        RoomOptions options;
        options.properties = {{"Level", NetValue(level)}};
        options.visible = isPublic;
        // Only listed properties are shown to the lobby. A public room shows its level there,
        // while a private one carries it for those who join.
        if (isPublic) options.listedProperties = {"Level"};
        ASSERT_TRUE(peer.client.CreateRoom(name, options));
        ASSERT_TRUE(Run([&] { return peer.client.InRoom(); }, {&peer}));
    }
    // The other world's client joins the room the manager made.
    void OtherJoins(const std::string& room) {
        ASSERT_TRUE(otherSession.Client().Connect(server.ClientSettings(kAppVersion)));
        ASSERT_TRUE(Run([&] { return otherSession.Client().IsConnected(); }));
        ASSERT_TRUE(otherSession.Client().JoinRoom(room));
        // The two sides learn of the join separately. Waiting for both keeps a call to the others
        // from being sent while the game still counts one player.
        ASSERT_TRUE(Run([&] { return otherSession.Client().InRoom() && Manager().Client().Room()->PlayerCount() == 2; }));
    }
    // Usable only as the first attempt of a test: the wait ends as soon as outcomes holds
    // anything, so an earlier entry would end it too soon.
    void CreatePrivate(int level, const std::string& code = "1712345678") {
        Manager().OnlineQuest = levelSo[level];
        Manager().CreatePrivateRoom(code);
        ASSERT_TRUE(Run([&] { return !outcomes.empty(); }));
        ASSERT_EQ(outcomes.back(), std::make_pair(true, code));
    }

    testing_support::ProcessRig rig;
    LogCapture log;
    AssetDatabase assets;
    Missions::OnlineQuestSo* levelSo[6] = {};
    // The short time-out lets the vanished player be dropped within seconds.
    testing_support::RoomsProcess server{{"--peer-timeout-ms", "1500"}};
    // The other player's world is made first: the game's is the current one.
    World other;
    Scenes otherScenes;
    NetworkSession& otherSession = NetworkSession::Of(other);
    rooms_it::RoomsEvents otherEvents;
    World game;
    Scenes gameScenes;
    // The flag tells whether the join worked. The text is the room's name on success and the
    // service's message on a refusal.
    std::vector<std::pair<bool, std::string>> outcomes;
    std::vector<std::string> leftPlayers;
};

}  // namespace

TEST_F(MultiplayerRoomsTest, ARandomJoinFindsOnlyARoomOfTheChosenLevel) {
    RoomsPeer ana{"Ana"}, ben{"Ben"};
    Connect(ana);
    Connect(ben);
    // Ana's room of level 3 is made first, so a join that ignored the level and took the oldest
    // room would land there and fail the test.
    CreateRoom(ana, "Ana_1", 3, true);
    CreateRoom(ben, "Ben_2", 2, true);

    Manager().OnlineQuest = levelSo[2];
    Manager().JoinPublicRoom();
    ASSERT_TRUE(Run([&] { return !outcomes.empty(); }, {&ana, &ben}));
    EXPECT_EQ(outcomes[0], std::make_pair(true, std::string("Ben_2")));
    EXPECT_EQ(Manager().RoomLevel(), 2);
    // Robo's arrival reaches Ben as a message of its own, so it is awaited even though the manager
    // already reports success.
    ASSERT_TRUE(Run([&] { return ben.events.entered.size() == 1; }, {&ana, &ben}));
    EXPECT_EQ(ben.events.entered[0].nickname, "Robo");
    EXPECT_TRUE(ana.events.entered.empty()) << "never the room of another level";
}

TEST_F(MultiplayerRoomsTest, ARandomJoinWithoutAMatchOpensAPublicRoomOthersFindByLevel) {
    RoomsPeer ana{"Ana"};
    Connect(ana);
    CreateRoom(ana, "Ana_1", 3, true);
    // Ana goes back to the lobby so that she can receive the room list and look for the new room.
    // Her level 3 would not have matched level 4 anyway.
    ASSERT_TRUE(ana.client.LeaveRoom());
    ASSERT_TRUE(Run([&] { return ana.client.InLobby(); }, {&ana}));

    Manager().OnlineQuest = levelSo[4];
    Manager().JoinPublicRoom();
    ASSERT_TRUE(Run([&] { return !outcomes.empty(); }, {&ana}));
    ASSERT_TRUE(outcomes[0].first) << outcomes[0].second;
    const std::string name = outcomes[0].second;
    // rfind with position 0 is a starts-with test: it can only find the text at the very
    // beginning.
    EXPECT_EQ(name.rfind("Robo_", 0), 0u) << name;
    EXPECT_FALSE(MultiPlayerManager::IsPrivateRoomName(name));
    EXPECT_TRUE(log.Has("OnJoinRandomFailed NoMatchingRoom No open room matches"));
    EXPECT_TRUE(Manager().Client().IsMasterClient());

    ASSERT_TRUE(Run([&] { return ana.client.Rooms().size() == 1; }, {&ana})) << "listed in customLobby";
    EXPECT_EQ(ana.client.Rooms()[0].name, name);
    EXPECT_EQ(ana.client.Rooms()[0].properties.at("Level"), NetValue(4));
    ASSERT_TRUE(ana.client.JoinRandomRoom({{"Level", NetValue(4)}}, 2, "customLobby"));
    ASSERT_TRUE(Run([&] { return ana.client.InRoom(); }, {&ana}));
    EXPECT_EQ(ana.client.Room()->Name(), name);
}

TEST_F(MultiplayerRoomsTest, AFullRoomAndAnUnknownCodeAreRefusedWithTheServicesMessage) {
    RoomsPeer ana{"Ana"}, ben{"Ben"};
    Connect(ana);
    Connect(ben);
    CreateRoom(ana, "1712345678", 1, false);
    // Ana and Ben now fill the room, so the manager would be the third player.
    ASSERT_TRUE(ben.client.JoinRoom("1712345678"));
    ASSERT_TRUE(Run([&] { return ben.client.InRoom(); }, {&ana, &ben}));

    Manager().JoinPrivateRoom("1712345678");
    ASSERT_TRUE(Run([&] { return outcomes.size() == 1; }, {&ana, &ben}));
    EXPECT_EQ(outcomes[0], std::make_pair(false, std::string("Room is full")));
    Manager().JoinPrivateRoom("99");
    ASSERT_TRUE(Run([&] { return outcomes.size() == 2; }, {&ana, &ben}));
    EXPECT_EQ(outcomes[1], std::make_pair(false, std::string("Room does not exist")));
    EXPECT_FALSE(Manager().IsInRoom());
}

TEST_F(MultiplayerRoomsTest, APrivateRoomsPropertiesAndNicknamesReachTheOther) {
    RoomsPeer ana{"Ana"};
    Connect(ana);
    CreatePrivate(3);
    EXPECT_FALSE(Manager().Client().Room()->IsVisible());
    // That something does not arrive can only be checked after giving it time, here 100 ms of
    // frames and polls.
    Run([&] { return false; }, {&ana}, std::chrono::milliseconds(100));
    EXPECT_TRUE(ana.client.Rooms().empty()) << "an invite code never reaches the lobby";

    ASSERT_TRUE(ana.client.JoinRoom("1712345678"));
    ASSERT_TRUE(Run([&] { return ana.client.InRoom(); }, {&ana}));
    EXPECT_EQ(ana.client.Room()->Properties().at("Level"), NetValue(3));
    EXPECT_EQ(ana.client.Room()->MasterClient()->nickname, "Robo");

    ASSERT_TRUE(ana.client.SetLocalPlayerProperties({{"Robot", NetValue(2)}, {"PrimaryColor", NetValue(R"({"r":1,"g":0,"b":0,"a":1})")}}));
    Manager().Client().SetNickname("Robo the Red");
    // The properties travel from Ana to the manager and the nickname the other way, so the
    // condition waits for both directions. The player is looked up again each frame and may be
    // missing.
    ASSERT_TRUE(Run([&] {
        const RoomPlayer* remote = Manager().Client().Room()->FindPlayer(ana.client.LocalActor());
        return remote && remote->properties.count("Robot") && ana.client.Room()->MasterClient()->nickname == "Robo the Red";
    }, {&ana}));
    const RoomPlayer* remote = Manager().Client().Room()->FindPlayer(ana.client.LocalActor());
    EXPECT_EQ(remote->properties.at("Robot"), NetValue(2));
    EXPECT_EQ(*remote->properties.at("PrimaryColor").AsString(), R"({"r":1,"g":0,"b":0,"a":1})");
}

TEST_F(MultiplayerRoomsTest, JoiningByCodeKeepsThePickedLevelUntilTheRoomsLevelIsAdopted) {
    RoomsPeer ana{"Ana"};
    Connect(ana);
    CreateRoom(ana, "1712345678", 4, false);
    // The pick is 1 and the room's level is 4, so a join that changed the pick by itself would
    // show in the next checks.
    Manager().OnlineQuest = levelSo[1];
    Manager().JoinPrivateRoom("1712345678");
    ASSERT_TRUE(Run([&] { return !outcomes.empty(); }, {&ana}));
    EXPECT_EQ(outcomes[0], std::make_pair(true, std::string("1712345678")));
    EXPECT_EQ(Manager().OnlineQuest, levelSo[1]) << "the lobby decides whether the room's level may be played";
    EXPECT_EQ(Manager().RoomLevel(), 4);
    Manager().AdoptRoomLevel();
    EXPECT_EQ(Manager().OnlineQuest, levelSo[4]);
    EXPECT_FALSE(Manager().Client().IsMasterClient()) << "the creator is player 1";
}

TEST_F(MultiplayerRoomsTest, TheMasterSwitchesWhenTheMasterLeaves) {
    RoomsPeer ana{"Ana"};
    Connect(ana);
    CreateRoom(ana, "Ana_7", 2, true);
    ASSERT_TRUE(Run([&] { return Manager().roomList.size() == 1; }, {&ana})) << "the manager's list shows it";
    EXPECT_TRUE(log.Has("UpdateRooms -> 1"));
    Manager().OnlineQuest = levelSo[2];
    Manager().JoinPublicRoom();
    ASSERT_TRUE(Run([&] { return !outcomes.empty() && ana.events.entered.size() == 1; }, {&ana}));
    EXPECT_FALSE(Manager().Client().IsMasterClient());

    ASSERT_TRUE(ana.client.LeaveRoom());
    ASSERT_TRUE(Run([&] { return !leftPlayers.empty(); }, {&ana}));
    EXPECT_EQ(leftPlayers, std::vector<std::string>{"Ana"});
    EXPECT_TRUE(Manager().Client().IsMasterClient()) << "the one left is player 1 now";
    EXPECT_TRUE(log.Has("OnPlayerLeftRoom Ana"));
    // View 1 belongs to the scene and not to a player, so it passed to the game together with the
    // master's role.
    EXPECT_TRUE(Manager().Session().FindView(1)->IsMine()) << "the scene's views follow the master";
}

TEST_F(MultiplayerRoomsTest, RemoteCallsReachAllOrOnlyTheOthersByMethodName) {
    CreatePrivate(3);
    OtherJoins("1712345678");
    NetworkView* mine = Session().FindView(1);
    NetworkView* theirs = otherSession.FindView(1);
    EXPECT_TRUE(mine->IsMine());
    EXPECT_FALSE(theirs->IsMine());
    EXPECT_EQ(theirs->Owner()->nickname, "Robo");

    ASSERT_TRUE(mine->RPC("SetQuest", RpcTarget::Others, {NetValue(3), NetValue(1)}));
    ASSERT_TRUE(Run([&] { return OtherCalls().calls.size() == 1; }));
    ASSERT_TRUE(theirs->RPC("LoadLevel", RpcTarget::All));
    // The other world should hold two calls by now, SetQuest and its own LoadLevel, and the game
    // one: All includes the sender, Others does not.
    ASSERT_TRUE(Run([&] { return OtherCalls().calls.size() == 2 && GameCalls().calls.size() == 1; }));
    EXPECT_EQ(OtherCalls().calls, (std::vector<std::string>{"SetQuest 3 1", "LoadLevel"}));
    EXPECT_EQ(GameCalls().calls, std::vector<std::string>{"LoadLevel"}) << "its own call to the others never came back";

    ASSERT_TRUE(theirs->RPC("SetQuest", RpcTarget::Others, {NetValue("three")}));
    ASSERT_TRUE(Run([&] { return log.Contains("remote call 'SetQuest' on view 1 takes (int, int)"); }));
    // Still the single LoadLevel from before: the call with the wrong argument type was not
    // delivered.
    EXPECT_EQ(GameCalls().calls.size(), 1u);
}

TEST_F(MultiplayerRoomsTest, AnAvatarsPoseStreamsToTheOtherAndGoesWithItsOwner) {
    CreatePrivate(1);
    OtherJoins("1712345678");
    GameObject* avatar = Session().Instantiate("OnlinePlayer", Vector3(1, 0, 2), Quaternion::identity);
    ASSERT_TRUE(avatar);
    const std::uint32_t viewId = avatar->GetComponent<NetworkView>()->ViewId();
    // A view made by a player is numbered from the player's actor number: actor 1 gives 1 * 1000 +
    // 1 = 1001 for its first object.
    EXPECT_EQ(viewId, Manager().Client().LocalActor() * 1000 + 1);
    EXPECT_TRUE(avatar->GetComponent<NetworkView>()->IsMine());
    ASSERT_TRUE(Run([&] { return otherSession.FindView(viewId) != nullptr; }));
    NetworkView* copy = otherSession.FindView(viewId);
    EXPECT_FALSE(copy->IsMine());
    EXPECT_EQ(copy->Owner()->nickname, "Robo");
    EXPECT_EQ(copy->transform().position(), Vector3(1, 0, 2));

    avatar->transform().SetPosition(Vector3(3, 0, 2));
    ASSERT_TRUE(Run([&] { return Vector3::Distance(copy->transform().position(), Vector3(3, 0, 2)) < 0.01f; }))
        << "the stream moved the copy";

    // Destroyed through the session: gone for the whole room.
    GameObject* second = Session().Instantiate("OnlinePlayer", Vector3(0, 0, 0), Quaternion::identity);
    const std::uint32_t secondId = second->GetComponent<NetworkView>()->ViewId();
    ASSERT_TRUE(Run([&] { return otherSession.FindView(secondId) != nullptr; }));
    EXPECT_TRUE(Session().Destroy(*second));
    // Waits for the view to go and for the event together, so the count checked at the end starts
    // from a settled 1.
    ASSERT_TRUE(Run([&] { return otherSession.FindView(secondId) == nullptr && otherEvents.destroyed.size() == 1; }));
    EXPECT_FALSE(Session().Destroy(*game.CreateGameObject("Plain"))) << "not a networked object: destroyed here only";

    // The raw pointer dangles once the copy is destroyed. The Ref turns false instead, which is
    // what the wait below tests.
    Ref<NetworkView> copyRef(copy);
    Manager().LeaveRoom();
    ASSERT_TRUE(Run([&] { return !copyRef && !otherEvents.left.empty() && !Manager().IsInRoom(); }));
    // The second avatar was the first to go and this one is the other. The plain object was not
    // networked and does not count.
    EXPECT_EQ(otherEvents.destroyed.size(), 2u);
    EXPECT_TRUE(otherSession.Client().IsMasterClient());
}

TEST_F(MultiplayerRoomsTest, TheMasterLoadsTheLevelForTheWholeRoom) {
    CreatePrivate(3);
    OtherJoins("1712345678");
    // Cem is connected but in no room, ready to try the room after the game has closed it.
    RoomsPeer late{"Cem"};
    Connect(late);

    Manager().EnterGame();
    ASSERT_TRUE(Run([&] {
        return game.ActiveScene().name() == "Multiplayer" && other.ActiveScene().name() == "Multiplayer";
    }, {&late}));
    const bool sawSceneProperty = std::any_of(otherEvents.roomProperties.begin(), otherEvents.roomProperties.end(),
                                              [](const NetProperties& p) { return p.count("Scene") && p.at("Scene") == NetValue("Multiplayer"); });
    EXPECT_TRUE(sawSceneProperty) << "the scene is announced as a room property";
    EXPECT_FALSE(otherSession.Client().Room()->IsOpen());
    EXPECT_FALSE(otherSession.Client().Room()->IsVisible());
    EXPECT_TRUE(Manager().IsInRoom()) << "the level scene keeps the room";
    EXPECT_TRUE(log.Has("PlayerCount 2"));
    EXPECT_TRUE(log.Contains("StartOnlineLevel : {\"RoomID\" : \"" + Manager().CurrentRoomIdentifier() + "\",\"Level\" : \"3\"}"));
    // With position 0 rfind gives either 0 or npos, so this checks that the identifier starts with
    // the room's name and a dash.
    EXPECT_NE(Manager().CurrentRoomIdentifier().rfind("1712345678-", 0), std::string::npos);

    // The new scene's views answer at once: the master's first call reaches the other's level.
    ASSERT_TRUE(Session().FindView(1)->RPC("SetQuest", RpcTarget::Others, {NetValue(3), NetValue(0)}));
    // One call, because the CallLog of the new scene started empty.
    ASSERT_TRUE(Run([&] { return OtherCalls().calls.size() == 1; }));
    EXPECT_EQ(OtherCalls().gameObject().name, "MultiplayerLevelManager");

    ASSERT_TRUE(late.client.JoinRoom("1712345678"));
    ASSERT_TRUE(Run([&] { return !late.events.joinFailed.empty(); }, {&late}));

    Manager().EnterLobby();
    ASSERT_TRUE(Run([&] { return game.ActiveScene().name() == "Lobby" && !Manager().IsInRoom() && !otherEvents.left.empty(); }));
    EXPECT_EQ(otherEvents.left[0].nickname, "Robo") << "loading the lobby ended the room";
}

TEST_F(MultiplayerRoomsTest, APlayerWhoVanishesIsDroppedAfterTheTimeOutAndTheOtherBecomesMaster) {
    VanishingClient ghost;
    ASSERT_TRUE(ghost.Start(static_cast<std::uint16_t>(server.Port()), "Ghost", "1712340000"));
    Manager().JoinPrivateRoom("1712340000");
    // The ghost must be pumped here, or the server would count it as silent before the test makes
    // it vanish.
    ASSERT_TRUE(Run([&] { return !outcomes.empty(); }, {}, std::chrono::seconds(10), &ghost));
    ASSERT_TRUE(outcomes[0].first) << outcomes[0].second;
    EXPECT_FALSE(Manager().Client().IsMasterClient());

    const auto vanished = std::chrono::steady_clock::now();
    ghost.Vanish();
    ASSERT_TRUE(Run([&] { return !leftPlayers.empty(); }, {}, std::chrono::seconds(15)));
    // Measured on the real clock, since the server's time-out runs in another process and knows
    // nothing of game time.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - vanished).count();
    EXPECT_EQ(leftPlayers, std::vector<std::string>{"Ghost"});
    EXPECT_TRUE(Manager().Client().IsMasterClient());
    EXPECT_EQ(Manager().Client().Room()->PlayerCount(), 1u);
    // The bound lies below the configured 1.5 s, because the server may have last heard from the
    // ghost a little before Vanish was called.
    EXPECT_GE(seconds, 1.0) << "not before the silence lasted";
    EXPECT_NE(server.Output().find("'Ghost' disconnected"), std::string::npos);
}

TEST_F(MultiplayerRoomsTest, ALostConnectionSendsThePlayerToTheLobby) {
    CreatePrivate(2);
    // Loaded in the game alone, without EnterGame, so the return to the lobby below is a visible
    // change of scene.
    game.LoadScene("Multiplayer");
    ASSERT_TRUE(Run([&] { return game.ActiveScene().name() == "Multiplayer"; }));
    ASSERT_TRUE(Manager().IsInRoom());

    server.Stop();
    ASSERT_TRUE(Run([&] { return game.ActiveScene().name() == "Lobby"; }));
    EXPECT_TRUE(log.Has("OnDisconnected ServerShutdown"));
    EXPECT_FALSE(Manager().IsInRoom());
}
