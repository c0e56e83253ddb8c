// Two and more RoomClients in one process against the real marvolt-rooms on a loopback port.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "RawCrowd.h"
#include "RoomsPeer.h"
#include "engine/log/LogCapture.h"
#include "engine/net/EnetConnection.h"
#include "engine/net/RoomDisconnectCode.h"
#include "engine/net/RoomMessageCodec.h"
#include "support/RoomsProcess.h"

using namespace engine;
using rooms_it::PumpUntil;
using rooms_it::RawCrowd;
using rooms_it::RoomsPeer;

namespace {

class RoomsServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Started()) << server.Error(); }

    void Connect(RoomsPeer& peer, const std::string& lobby = "customLobby") {
        ASSERT_TRUE(peer.client.Connect(server.ClientSettings()));
        ASSERT_TRUE(PumpUntil({&peer}, [&] { return peer.events.connected == 1; })) << server.Output();
        ASSERT_TRUE(peer.client.JoinLobby(lobby));
        ASSERT_TRUE(PumpUntil({&peer}, [&] { return peer.client.InLobby() && !peer.events.roomLists.empty(); }));
    }
    void Create(RoomsPeer& peer, const std::string& name, int level, bool isPublic = true) {
        RoomOptions options;
        options.properties = {{"Level", NetValue(level)}};
        options.visible = isPublic;
        if (isPublic) options.listedProperties = {"Level"};
        ASSERT_TRUE(peer.client.CreateRoom(name, options));
        ASSERT_TRUE(PumpUntil({&peer}, [&] { return peer.client.InRoom(); })) << server.Output();
    }
    // Host and guest in one room, both knowing of each other.
    void Pair(const std::string& room = "1712345678") {
        Connect(host);
        Connect(guest);
        Create(host, room, 3, false);
        ASSERT_TRUE(guest.client.JoinRoom(room));
        ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.client.InRoom() && host.events.entered.size() == 1; }));
    }

    testing_support::RoomsProcess server;
    RoomsPeer host{"Robo"};
    RoomsPeer guest{"نور"};
};

}  // namespace

TEST_F(RoomsServiceTest, CreateAndJoinAPrivateRoomByName) {
    Pair("1712345678");
    const ClientRoom* room = guest.client.Room();
    EXPECT_EQ(room->Name(), "1712345678");
    EXPECT_EQ(room->Properties().at("Level"), NetValue(3));
    ASSERT_EQ(room->PlayerCount(), 2u);
    EXPECT_EQ(room->MasterClient()->nickname, "Robo");
    EXPECT_FALSE(guest.client.IsMasterClient());
    EXPECT_TRUE(host.client.IsMasterClient());
    EXPECT_EQ(host.events.entered[0].nickname, "نور");
    EXPECT_EQ(host.events.entered[0].actor, guest.client.LocalActor());
}

TEST_F(RoomsServiceTest, TheLobbyListsPublicRoomsWithTheirLevel) {
    Connect(guest);
    Connect(host);
    Create(host, "Robo_407", 2);
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.client.Rooms().size() == 1; }));
    const RoomInfo& listed = guest.client.Rooms()[0];
    EXPECT_EQ(listed.name, "Robo_407");
    EXPECT_EQ(listed.playerCount, 1);
    EXPECT_EQ(listed.maxPlayers, 2);
    EXPECT_EQ(listed.properties.at("Level"), NetValue(2));
}

TEST_F(RoomsServiceTest, JoinRandomHonoursTheLevelFilter) {
    RoomsPeer third{"Cem"};
    Connect(host);
    Connect(third);
    Connect(guest);
    Create(host, "Robo_1", 2);
    Create(third, "Cem_2", 3);
    ASSERT_TRUE(guest.client.JoinRandomRoom({{"Level", NetValue(4)}}, 2));
    ASSERT_TRUE(PumpUntil({&host, &third, &guest}, [&] { return !guest.events.randomFailed.empty(); }));
    EXPECT_EQ(guest.events.randomFailed[0], RoomErrorCode::NoMatchingRoom);
    EXPECT_EQ(guest.client.State(), RoomClientState::Connected);

    ASSERT_TRUE(guest.client.JoinRandomRoom({{"Level", NetValue(3)}}, 2));
    ASSERT_TRUE(PumpUntil({&host, &third, &guest}, [&] { return guest.client.InRoom(); }));
    EXPECT_EQ(guest.client.Room()->Name(), "Cem_2");
}

TEST_F(RoomsServiceTest, RoomAndPlayerPropertiesPropagate) {
    Pair();
    ASSERT_TRUE(host.client.SetRoomProperties({{"Level", NetValue(5)}}));
    ASSERT_TRUE(guest.client.SetLocalPlayerProperties(
        {{"Robot", NetValue(2)}, {"PrimaryColor", NetValue(R"({"r":0.1,"g":0.2,"b":0.3,"a":1.0})")}}));
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] {
        return !guest.events.roomProperties.empty() && !host.events.playerProperties.empty();
    }));
    EXPECT_EQ(guest.client.Room()->Properties().at("Level"), NetValue(5));
    const RoomPlayer* remote = host.client.Room()->FindPlayer(guest.client.LocalActor());
    EXPECT_EQ(remote->properties.at("Robot").AsInt(), 2);
    EXPECT_EQ(*remote->properties.at("PrimaryColor").AsString(), R"({"r":0.1,"g":0.2,"b":0.3,"a":1.0})");
    EXPECT_FALSE(guest.client.SetRoomProperties({{"Level", NetValue(1)}})) << "the guest is not the master";
}

TEST_F(RoomsServiceTest, TheMasterSwitchesWhenTheMasterLeaves) {
    Pair();
    const std::uint32_t hostActor = host.client.LocalActor();
    ASSERT_TRUE(host.client.LeaveRoom());
    EXPECT_TRUE(host.client.IsLeaving());
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return !guest.events.left.empty() && host.events.leftRoom == 1; }));
    ASSERT_EQ(guest.events.masters.size(), 1u);
    EXPECT_EQ(guest.events.masters[0].actor, guest.client.LocalActor());
    EXPECT_EQ(guest.events.left[0].actor, hostActor);
    EXPECT_TRUE(guest.client.IsMasterClient());
    EXPECT_EQ(guest.client.Room()->PlayerCount(), 1u);
    EXPECT_FALSE(host.client.InRoom());
    ASSERT_TRUE(PumpUntil({&host}, [&] { return host.client.InLobby(); })) << "back in its lobby";
}

TEST_F(RoomsServiceTest, ARemoteCallToOthersReachesOnlyTheOther) {
    Pair();
    constexpr std::uint32_t kLevelManagerView = 1;
    ASSERT_TRUE(host.client.RemoteCall(kLevelManagerView, "SetQuest", RpcTarget::Others, {NetValue(3), NetValue(1)}));
    // Sent after it on the same ordered channel: once this is back, the first had its chance.
    ASSERT_TRUE(host.client.RemoteCall(kLevelManagerView, "LevelCompleted", RpcTarget::All));
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.events.calls.size() == 2 && host.events.calls.size() == 1; }));

    EXPECT_EQ(guest.events.calls[0].method, "SetQuest");
    EXPECT_EQ(guest.events.calls[0].sender, host.client.LocalActor());
    EXPECT_EQ(guest.events.calls[0].args, (std::vector<NetValue>{NetValue(3), NetValue(1)}));
    EXPECT_EQ(guest.events.calls[1].method, "LevelCompleted");
    EXPECT_EQ(host.events.calls[0].method, "LevelCompleted");
}

TEST_F(RoomsServiceTest, AStateStreamArrivesFromTheOwnersObject) {
    Pair();
    const auto avatar = guest.client.Instantiate("OnlinePlayer", Vector3(1, 0, 2), Quaternion());
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(guest.client.Room()->IsMine(avatar->viewId));
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return host.events.instantiated.size() == 1; }));
    EXPECT_EQ(host.events.instantiated[0].prefab, "OnlinePlayer");
    EXPECT_EQ(host.events.instantiated[0].owner, guest.client.LocalActor());
    EXPECT_FALSE(host.client.Room()->IsMine(avatar->viewId));
    EXPECT_FALSE(host.client.SendState(avatar->viewId, {NetValue(1)})) << "not the host's view";

    // The stream is unreliable: send every frame, as an owner does, until one gets through.
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] {
        guest.client.SendState(avatar->viewId, {NetValue(Vector3(0, 0, 1))});
        return !host.events.states.empty();
    }));
    EXPECT_EQ(host.events.states[0].viewId, avatar->viewId);
    EXPECT_EQ(host.events.states[0].sender, guest.client.LocalActor());
    EXPECT_EQ(host.events.states[0].values, (std::vector<NetValue>{NetValue(Vector3(0, 0, 1))}));

    ASSERT_TRUE(guest.client.LeaveRoom());
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return host.events.destroyed.size() == 1; })) << "gone with its owner";
    EXPECT_EQ(host.events.destroyed[0].viewId, avatar->viewId);
}

TEST_F(RoomsServiceTest, SceneLoadReachesTheRoomAndALaterJoiner) {
    Connect(host);
    Connect(guest);
    Create(host, "Robo_9", 1);
    ASSERT_TRUE(host.client.LoadScene("Multiplayer"));
    ASSERT_TRUE(PumpUntil({&host}, [&] { return host.events.scenes.size() == 1; }));
    ASSERT_TRUE(guest.client.JoinRoom("Robo_9"));
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.client.InRoom(); }));
    EXPECT_EQ(guest.client.Room()->Scene(), "Multiplayer");

    ASSERT_TRUE(host.client.LoadScene("Lobby"));
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.events.scenes.size() == 1; }));
    EXPECT_EQ(guest.events.scenes[0], "Lobby");
    EXPECT_FALSE(guest.client.LoadScene("Base_New")) << "only the master loads scenes";
}

TEST_F(RoomsServiceTest, AFullRoomRefusesAThirdPlayer) {
    RoomsPeer third{"Cem"};
    Pair("Robo_5");
    Connect(third);
    ASSERT_TRUE(third.client.JoinRoom("Robo_5"));
    ASSERT_TRUE(PumpUntil({&third}, [&] { return !third.events.joinFailed.empty(); }));
    EXPECT_EQ(third.events.joinFailed[0], RoomErrorCode::RoomFull);
    EXPECT_FALSE(third.client.InRoom());
    ASSERT_TRUE(third.client.JoinRoom("nowhere"));
    ASSERT_TRUE(PumpUntil({&third}, [&] { return third.events.joinFailed.size() == 2; }));
    EXPECT_EQ(third.events.joinFailed[1], RoomErrorCode::RoomNotFound);
}

TEST_F(RoomsServiceTest, ClientsAreToldWhenTheServerShutsDown) {
    Pair();
    server.Stop();
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return !host.events.disconnects.empty() && !guest.events.disconnects.empty(); }));
    EXPECT_EQ(host.events.disconnects[0], RoomDisconnectCause::ServerShutdown);
    EXPECT_FALSE(host.client.InRoom());
    EXPECT_EQ(host.client.State(), RoomClientState::Disconnected);
}

// A UDP port that receives and never answers: a server that is down or unreachable.
TEST(RoomsUnreachable, ASilentServerEndsTheAttemptAfterTheTimeout) {
    const int silent = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);

    RoomsPeer peer{"Robo"};
    ASSERT_TRUE(peer.client.Connect({"127.0.0.1", ntohs(address.sin_port), "test", 1000}));
    EXPECT_EQ(peer.client.State(), RoomClientState::Connecting);
    EXPECT_TRUE(PumpUntil({&peer}, [&] { return !peer.events.disconnects.empty(); }));
    close(silent);
    ASSERT_EQ(peer.events.disconnects.size(), 1u);
    EXPECT_EQ(peer.events.disconnects[0], RoomDisconnectCause::ServerUnreachable);
    EXPECT_EQ(peer.events.connected, 0);
}

// A hostile peer speaking raw ENet: garbage, lies about its actor, requests out of order. The
// server answers each with a refusal, logs it, and goes on serving everyone else.
TEST_F(RoomsServiceTest, AHostilePeerIsRefusedAndTheServerGoesOn) {
    Pair();
    EnetConnection raw;
    std::string error;
    ASSERT_TRUE(raw.Connect("127.0.0.1", static_cast<std::uint16_t>(server.Port()), 5000, error)) << error;
    std::vector<OperationFailed> refusals;
    bool connected = false;
    auto pumpRaw = [&] {
        raw.Poll([&](const EnetConnection::Event& e) {
            if (e.kind == EnetConnection::Event::Kind::Connected) connected = true;
            if (e.kind != EnetConnection::Event::Kind::Received) return;
            auto m = RoomMessageCodec::Decode(e.data);
            if (m && std::holds_alternative<OperationFailed>(*m)) refusals.push_back(std::get<OperationFailed>(*m));
        });
        return false;
    };
    ASSERT_TRUE(PumpUntil({}, [&] { pumpRaw(); return connected; }));

    const std::vector<std::uint8_t> garbage{4, 0xFF, 0xFF, 'x'};
    raw.Send(garbage, 0);
    raw.Send(RoomMessageCodec::Encode(JoinRoom{"1712345678"}), 0);  // before Hello
    raw.Send(RoomMessageCodec::Encode(RemoteCallReceived{1, 1, "LevelCompleted", {}}), 0);  // an event, forged
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { pumpRaw(); return refusals.size() == 3; })) << server.Output();
    EXPECT_EQ(refusals[0].code, RoomErrorCode::BadMessage);
    EXPECT_EQ(refusals[1].code, RoomErrorCode::NotAllowed);
    EXPECT_EQ(refusals[2].code, RoomErrorCode::BadMessage);
    EXPECT_TRUE(guest.events.calls.empty()) << "the forged call reached nobody";

    ASSERT_TRUE(host.client.RemoteCall(1, "Push", RpcTarget::Others, {NetValue(true)}));
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.events.calls.size() == 1; }));
    EXPECT_NE(server.Output().find("message refused (BadMessage)"), std::string::npos);
}

// A peer that keeps sending garbage collects strikes and is cut off with the misconduct code;
// the room next to it never notices.
TEST_F(RoomsServiceTest, APeerThatKeepsSendingGarbageIsDisconnected) {
    Pair();
    EnetConnection raw;
    std::string error;
    ASSERT_TRUE(raw.Connect("127.0.0.1", static_cast<std::uint16_t>(server.Port()), 5000, error)) << error;
    bool connected = false;
    std::optional<std::uint32_t> disconnectData;
    auto pumpRaw = [&] {
        raw.Poll([&](const EnetConnection::Event& e) {
            if (e.kind == EnetConnection::Event::Kind::Connected) connected = true;
            if (e.kind == EnetConnection::Event::Kind::Disconnected) disconnectData = e.disconnectData;
        });
    };
    ASSERT_TRUE(PumpUntil({}, [&] { pumpRaw(); return connected; }));

    const std::vector<std::uint8_t> garbage{0xEE, 1, 2, 3};
    for (int i = 0; i < 12; ++i) raw.Send(garbage, i % 2 ? 0 : 1);
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { pumpRaw(); return disconnectData.has_value(); })) << server.Output();
    EXPECT_EQ(*disconnectData, static_cast<std::uint32_t>(RoomDisconnectCode::ProtocolViolation));
    EXPECT_NE(server.Output().find("removed for misconduct after 8 strikes"), std::string::npos);

    ASSERT_TRUE(host.client.RemoteCall(1, "Push", RpcTarget::Others, {NetValue(true)}));
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.events.calls.size() == 1; }));
    EXPECT_TRUE(guest.events.disconnects.empty());
}

namespace {
bool WaitFor(const std::function<bool()>& done) { return PumpUntil({}, done); }
}  // namespace

// A crowd of connections that never say Hello fills every slot of the server. A player who
// comes meanwhile is refused at once with the reason, not left to time out; the crowd is closed
// after the Hello deadline, and then the players get in and play.
TEST(RoomsSlots, ConnectionsThatNeverSayHelloMakeWayForPlayers) {
    testing_support::RoomsProcess server({"--max-clients", "6", "--hello-deadline-ms", "1000"});
    ASSERT_TRUE(server.Started()) << server.Error();
    RawCrowd crowd("127.0.0.2", static_cast<std::uint16_t>(server.Port()), 6);
    ASSERT_TRUE(crowd.Opened());
    ASSERT_TRUE(WaitFor([&] { return crowd.connected == 6; })) << server.Output();

    RoomsPeer host{"Robo"}, guest{"نور"};
    ASSERT_TRUE(host.client.Connect(server.ClientSettings()));
    ASSERT_TRUE(PumpUntil({&host}, [&] { return !host.events.disconnects.empty(); })) << server.Output();
    EXPECT_EQ(host.events.disconnects[0], RoomDisconnectCause::ServerFull);
    EXPECT_EQ(host.events.connected, 0);
    EXPECT_NE(server.Output().find("refused a connection from 127.0.0.1: the server holds its most connections (6)"),
              std::string::npos)
        << server.Output();

    ASSERT_TRUE(WaitFor([&] { return crowd.closedIdle == 6; })) << server.Output();
    EXPECT_EQ(crowd.closedOtherwise, 0);
    EXPECT_NE(server.Output().find("no Hello within 1000 ms, connection closed"), std::string::npos);
    ASSERT_TRUE(host.client.Connect(server.ClientSettings()));
    ASSERT_TRUE(guest.client.Connect(server.ClientSettings()));
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return host.events.connected == 1 && guest.events.connected == 1; }))
        << server.Output();
    ASSERT_TRUE(host.client.CreateRoom("1712345678", RoomOptions{}));
    ASSERT_TRUE(PumpUntil({&host}, [&] { return host.client.InRoom(); }));
    ASSERT_TRUE(guest.client.JoinRoom("1712345678"));
    ASSERT_TRUE(PumpUntil({&host, &guest}, [&] { return guest.client.InRoom() && host.events.entered.size() == 1; }));
}

// One address holds at most its share of the slots: the crowd from 127.0.0.2 gets that many
// and is refused the rest, and a load run of honest rooms beside it (all from 127.0.0.1) makes
// every room and loses no remote call.
TEST(RoomsSlots, OneAddressCannotTakeTheSlotsOfALoadRun) {
    testing_support::RoomsProcess server({"--max-clients", "12", "--max-per-address", "6", "--hello-deadline-ms", "60000"});
    ASSERT_TRUE(server.Started()) << server.Error();
    RawCrowd crowd("127.0.0.2", static_cast<std::uint16_t>(server.Port()), 12);
    ASSERT_TRUE(crowd.Opened());
    ASSERT_TRUE(WaitFor([&] { return crowd.refused == 6 && crowd.Open() == 6; }))
        << crowd.Open() << " open, " << crowd.refused << " refused\n"
        << server.Output();

    testing_support::ServiceProcess::Options load;
    load.executable = std::string(MARVOLT_BIN_DIR) + "/marvolt-rooms-load";
    load.args = {"--port", std::to_string(server.Port()), "--rooms", "3", "--seconds", "1"};
    load.readyText = "refusals: ";
    load.knownPort = server.Port();
    load.startTimeoutSeconds = 90;
    testing_support::ServiceProcess run(load);
    ASSERT_TRUE(run.Started()) << run.Error();
    EXPECT_NE(run.Output().find("rooms: 3 (6 clients)"), std::string::npos) << run.Output();
    EXPECT_NE(run.Output().find("reliable loss: 0\n"), std::string::npos) << run.Output();
    EXPECT_EQ(crowd.Open(), 6) << "the accepted part of the crowd stays open";
    EXPECT_NE(server.Output().find("refused a connection from 127.0.0.2: it already holds 6"), std::string::npos);
}

// A player that stays in the lobby past the lobby time-out is closed with its own cause (the
// game reconnects when it next needs the service); a player in a room is not.
TEST(RoomsSlots, APlayerInNoRoomIsClosedAfterTheLobbyTimeout) {
    testing_support::RoomsProcess server({"--lobby-timeout-s", "1"});
    ASSERT_TRUE(server.Started()) << server.Error();
    RoomsPeer idle{"Robo"}, playing{"Cem"};
    ASSERT_TRUE(idle.client.Connect(server.ClientSettings()));
    ASSERT_TRUE(playing.client.Connect(server.ClientSettings()));
    ASSERT_TRUE(PumpUntil({&idle, &playing}, [&] { return idle.events.connected == 1 && playing.events.connected == 1; }));
    ASSERT_TRUE(idle.client.JoinLobby("customLobby"));
    ASSERT_TRUE(playing.client.CreateRoom("Cem_1", RoomOptions{}));

    ASSERT_TRUE(PumpUntil({&idle, &playing}, [&] { return !idle.events.disconnects.empty(); })) << server.Output();
    EXPECT_EQ(idle.events.disconnects[0], RoomDisconnectCause::Idle);
    EXPECT_TRUE(playing.client.InRoom());
    EXPECT_TRUE(playing.events.disconnects.empty());
}

// A server far behind its traffic (here: one that handles only two state updates a pass) sheds
// state updates and says so, while every remote call of a load run still arrives, once and in
// order, and no client is dropped.
TEST(RoomsOverload, StatesAreShedAndEveryRemoteCallAndClientKept) {
    testing_support::RoomsProcess server({"--max-states-per-pass", "2", "--coalesce-us", "2000", "--max-per-address", "80"});
    ASSERT_TRUE(server.Started()) << server.Error();
    testing_support::ServiceProcess::Options load;
    load.executable = std::string(MARVOLT_BIN_DIR) + "/marvolt-rooms-load";
    load.args = {"--port", std::to_string(server.Port()), "--rooms", "40", "--seconds", "2",
                 "--states-per-second", "60", "--calls-per-second", "20"};
    load.readyText = "refusals: ";
    load.knownPort = server.Port();
    load.startTimeoutSeconds = 120;
    testing_support::ServiceProcess run(load);
    ASSERT_TRUE(run.Started()) << run.Error();
    const std::string report = run.Output();
    EXPECT_NE(report.find("rooms: 40 (80 clients)"), std::string::npos) << report;
    EXPECT_NE(report.find("reliable loss: 0\n"), std::string::npos) << report;
    EXPECT_NE(report.find("disconnects: 0"), std::string::npos) << report;
    EXPECT_EQ(report.find("state loss: 0.000%"), std::string::npos) << "the overload sheds states\n" << report;
    EXPECT_NE(server.Output().find("behind the traffic: shed"), std::string::npos) << server.Output();
}
