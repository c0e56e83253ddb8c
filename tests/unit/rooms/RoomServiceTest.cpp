/*
 * Drives a RoomService inside the test process, without a network. Requests enter as encoded
 * packets, answers and disconnects land in a RecordingOutbox, and refusals are also read from the
 * captured log. Time stands still until a test moves it, which makes the rate limit, the expiry of
 * strikes and the idle deadlines exact to the millisecond. The tests go from the greeting through
 * rooms, lobby, objects, calls and scenes to the conduct rules that remove a client. The outbox
 * keeps everything until it is cleared, so tests clear it before they ask what one step caused.
 */
#include <gtest/gtest.h>

#include "RecordingOutbox.h"
#include "engine/log/LogCapture.h"
#include "engine/net/RoomMessageCodec.h"
#include "engine/net/RoomProtocol.h"
#include "services/rooms/RoomService.h"

using namespace engine;
using rooms::ClientId;
using rooms::RoomService;
using rooms_test::RecordingOutbox;

namespace {

// These are connection ids, not actor numbers. Actors are numbered inside a room in the order of
// joining, so client 5 becomes actor 2 when it joins second.
constexpr ClientId kAna = 1, kBen = 2, kCem = 3, kDia = 4;

class RoomServiceTest : public ::testing::Test {
protected:
    // The echo is switched off in the constructor and back on in the destructor, which runs even
    // when a fatal assertion ends the test early.
    RoomServiceTest() { Debug::SetEchoToStderr(false); }
    ~RoomServiceTest() override { Debug::SetEchoToStderr(true); }

    // Gives a greeted client, ready to ask for rooms. The app version matters because clients of
    // different versions don't find each other's rooms.
    ClientId Connect(ClientId id, const std::string& nickname, const std::string& app = "1.0") {
        service.OnConnected(id);
        Request(id, Hello{RoomProtocol::kVersion, app, nickname});
        return id;
    }
    // Requests go through the encoder and the decoder, as they do from a real client.
    void Request(ClientId id, const RoomMessage& m) {
        // A message the encoder refuses would arrive as an empty packet, so tests of the service's
        // own rules must send requests that encode well.
        service.OnPacket(id, RoomMessageCodec::Encode(m), RoomMessageCodec::ChannelOf(m));
    }
    // Level is both set as a property and named as a listed key. Without the second the lobby
    // would not show it and a random join could not match on it.
    void CreatePublic(ClientId id, const std::string& name, int level, std::uint8_t maxPlayers = 2) {
        Request(id, CreateRoom{name, "customLobby", maxPlayers, true, true, {{"Level", NetValue(level)}}, {"Level"}});
    }
    // Invisible but open: the room can be joined by its name and has no listed keys.
    void CreatePrivate(ClientId id, const std::string& name, int level) {
        Request(id, CreateRoom{name, "", 2, false, true, {{"Level", NetValue(level)}}, {}});
    }
    // Gives the newest refusal since the last Clear. A success does not reset it, so an old error
    // can still be seen after a later request went well.
    std::optional<RoomErrorCode> LastError(ClientId id) const {
        auto failure = out.Last<OperationFailed>(id);
        return failure ? std::optional(failure->code) : std::nullopt;
    }
    std::uint32_t ActorOf(ClientId id) const { return service.FindSession(id)->actor; }
    // Rebuilds the list from all updates on record: a reset starts it afresh, others are added at
    // the end. Entries are not merged by name, so it suits tests that look right after a reset.
    std::vector<RoomInfo> ListedTo(ClientId id) const {
        std::vector<RoomInfo> rooms;
        for (const auto& update : out.All<RoomListUpdate>(id)) {
            if (update.reset) rooms.clear();
            rooms.insert(rooms.end(), update.rooms.begin(), update.rooms.end());
        }
        return rooms;
    }

    RoomService::Settings SteppedClock() {
        RoomService::Settings settings;
        // The service reads the fixture's now each time it asks for the time, so the fixture must
        // outlive the service.
        settings.clock = [this] { return now; };
        return settings;
    }
    void Advance(std::chrono::microseconds by) { now += by; }

    LogCapture log;
    RecordingOutbox out;
    RoomService::Clock::time_point now{std::chrono::hours(1)};
    // Declared last because members are built in this order: it holds on to the outbox and reads
    // now through its clock.
    RoomService service{out, SteppedClock()};
};

}  // namespace

// Only OnConnected was called, so the session exists but is not greeted. The one message sent back
// is the refusal, which names the request it answers.
TEST_F(RoomServiceTest, EveryRequestBeforeHelloIsRefused) {
    service.OnConnected(kAna);
    Request(kAna, JoinLobby{"customLobby"});
    ASSERT_EQ(out.Count(kAna), 1u);
    EXPECT_EQ(out.Last<OperationFailed>(kAna)->operation, RoomMessageType::JoinLobby);
    EXPECT_EQ(LastError(kAna), RoomErrorCode::NotAllowed);
    EXPECT_TRUE(log.Contains("JoinLobby refused (NotAllowed): Hello must come first"));
}

// The client gets a reason it can read and is then cut off, and no Welcome may be on record.
TEST_F(RoomServiceTest, AnotherProtocolVersionIsRefusedAndDisconnected) {
    service.OnConnected(kAna);
    Request(kAna, Hello{RoomProtocol::kVersion + 1, "1.0", "Ana"});
    EXPECT_EQ(LastError(kAna), RoomErrorCode::VersionMismatch);
    EXPECT_EQ(out.disconnected.at(kAna), RoomDisconnectCode::VersionMismatch);
    EXPECT_FALSE(out.Last<Welcome>(kAna));
}

TEST_F(RoomServiceTest, CreatorIsMasterAndJoinerSeesBothPlayers) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    EXPECT_TRUE(out.Last<Welcome>(kAna));
    // Set before there is a room. The service has to keep it with the session, since Ben finds it
    // in the player list further down.
    Request(kAna, SetPlayerProperties{{{"Robot", NetValue(2)}}});
    CreatePrivate(kAna, "1712345678", 3);
    auto created = out.Last<JoinedRoom>(kAna);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->localActor, 1u);
    EXPECT_EQ(created->masterActor, 1u);

    Request(kBen, JoinRoom{"1712345678"});
    auto joined = out.Last<JoinedRoom>(kBen);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->localActor, 2u);
    EXPECT_EQ(joined->masterActor, 1u);
    EXPECT_EQ(joined->properties.at("Level"), NetValue(3));
    // The joiner learns about the players from this snapshot, itself included, in actor order.
    ASSERT_EQ(joined->players.size(), 2u);
    EXPECT_EQ(joined->players[0], (RoomPlayer{1, "Ana", {{"Robot", NetValue(2)}}}));
    EXPECT_EQ(joined->players[1].nickname, "Ben");
    EXPECT_EQ(out.Last<PlayerEntered>(kAna)->player.actor, 2u);
    // PlayerEntered goes to those already in the room; the newcomer has the snapshot instead.
    EXPECT_FALSE(out.Last<PlayerEntered>(kBen));
}

// Goes through the refusals one by one on a service that allows a single room. That room is full
// with its creator in it, so it serves both the full and the limit cases.
TEST_F(RoomServiceTest, RefusalsCarryTheirErrorCode) {
    RoomService::Settings oneRoom;
    oneRoom.maxRooms = 1;
    // Shares the fixture's outbox but not its stepped clock, which no case here depends on.
    RoomService small{out, oneRoom};
    for (ClientId id : {kAna, kBen, kCem, kDia}) {
        small.OnConnected(id);
        // Calls OnMessage directly on channel 0, the reliable one, and skips the codec. Dia alone
        // has app version 2.0.
        small.OnMessage(id, Hello{RoomProtocol::kVersion, id == kDia ? "2.0" : "1.0", "p"}, 0);
    }
    auto request = [&](ClientId id, const RoomMessage& m) { small.OnMessage(id, m, 0); };
    request(kAna, CreateRoom{"full", "", 1, true, true, {}, {}});

    struct Case {
        const char* what;
        ClientId client;
        RoomMessage message;
        RoomErrorCode expected;
    };
    // The codes also fix the order of checks. With the only room slot taken, a bad name or player
    // count still gives InvalidRequest and a taken name RoomExists; TooManyRooms comes after
    // those. Dia is told that the full room is unknown, because it belongs to another app version.
    const std::vector<Case> cases = {
        {"join an unknown room", kBen, JoinRoom{"nowhere"}, RoomErrorCode::RoomNotFound},
        {"join a full room", kBen, JoinRoom{"full"}, RoomErrorCode::RoomFull},
        {"join a room of another app version", kDia, JoinRoom{"full"}, RoomErrorCode::RoomNotFound},
        {"create a room that exists", kBen, CreateRoom{"full", "", 2, true, true, {}, {}}, RoomErrorCode::RoomExists},
        {"create past the room limit", kBen, CreateRoom{"second", "", 2, true, true, {}, {}}, RoomErrorCode::TooManyRooms},
        {"create without a name", kBen, CreateRoom{"", "", 2, true, true, {}, {}}, RoomErrorCode::InvalidRequest},
        {"create for no players", kBen, CreateRoom{"r", "", 0, true, true, {}, {}}, RoomErrorCode::InvalidRequest},
        {"create for 17 players", kBen, CreateRoom{"r", "", 17, true, true, {}, {}}, RoomErrorCode::InvalidRequest},
        {"create while in a room", kAna, CreateRoom{"other", "", 2, true, true, {}, {}}, RoomErrorCode::NotAllowed},
        {"join at random with nothing open", kCem, JoinRandomRoom{"", {}, 0}, RoomErrorCode::NoMatchingRoom},
        {"leave without a room", kCem, LeaveRoom{}, RoomErrorCode::NotAllowed},
        {"remote call without a room", kCem, RemoteCall{5, "Push", RpcTarget::All, {}}, RoomErrorCode::NotAllowed},
        {"hello twice", kCem, Hello{RoomProtocol::kVersion, "1.0", "again"}, RoomErrorCode::NotAllowed},
    };
    for (const Case& c : cases) {
        // Without this the failure of the case before could pass for this one's.
        out.Clear();
        request(c.client, c.message);
        auto failure = out.Last<OperationFailed>(c.client);
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->code, c.expected) << c.what << ": " << failure->message;
        EXPECT_EQ(failure->operation, RoomMessageCodec::TypeOf(c.message)) << c.what;
    }
}

TEST_F(RoomServiceTest, AClosedRoomCannotBeJoined) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    CreatePublic(kAna, "Ana_1", 1);
    // The room still has a free place, so the refusal below comes from its being closed and not
    // from its being full.
    Request(kAna, SetRoomFlags{false, false});
    Request(kBen, JoinRoom{"Ana_1"});
    EXPECT_EQ(LastError(kBen), RoomErrorCode::RoomClosed);
}

TEST_F(RoomServiceTest, LobbyListsPublicRoomsUntilTheyFillOrClose) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    Connect(kCem, "Cem");
    Request(kCem, JoinLobby{"customLobby"});
    EXPECT_TRUE(out.Last<LobbyJoined>(kCem));
    EXPECT_TRUE(ListedTo(kCem).empty());
    // The first list is marked as a reset even when it is empty, so the client drops whatever it
    // showed before.
    ASSERT_TRUE(out.Last<RoomListUpdate>(kCem)->reset);

    // Secret is a property but not a listed key, so it must not appear in the lobby entry checked
    // below.
    Request(kAna, CreateRoom{"Ana_7", "customLobby", 3, true, true,
                             {{"Level", NetValue(2)}, {"Secret", NetValue("hidden")}}, {"Level"}});
    auto listed = out.Last<RoomListUpdate>(kCem)->rooms;
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], (RoomInfo{"Ana_7", 1, 3, false, {{"Level", NetValue(2)}}}));

    Request(kBen, JoinRoom{"Ana_7"});
    // Two of three places are taken, so the room stays listed with its new count.
    EXPECT_EQ(out.Last<RoomListUpdate>(kCem)->rooms[0].playerCount, 2);
    Request(kAna, SetRoomFlags{false, false});
    // The lobby is told of the removal by an entry with this flag, not by the room's silent
    // absence.
    EXPECT_TRUE(out.Last<RoomListUpdate>(kCem)->rooms[0].removed);
}

// Creation, a property change and the last player's leaving would each update the listing of a
// public room. For a private one none of them may send anything to the lobby.
TEST_F(RoomServiceTest, APrivateRoomsNameNeverReachesTheLobby) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    Request(kBen, JoinLobby{""});
    Request(kBen, JoinLobby{"customLobby"});
    out.Clear();
    CreatePrivate(kAna, "1712345678", 1);
    Request(kAna, SetRoomProperties{{{"Level", NetValue(2)}}});
    Request(kAna, LeaveRoom{});
    EXPECT_TRUE(out.All<RoomListUpdate>(kBen).empty());
    EXPECT_EQ(service.RoomCount(), 0u);
}

TEST_F(RoomServiceTest, LeavingARoomReturnsToTheLobbyWithAFreshList) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    CreatePublic(kAna, "Ana_1", 1, 4);
    Request(kBen, JoinLobby{"customLobby"});
    Request(kBen, JoinRoom{"Ana_1"});
    out.Clear();
    // The lobby joined before the room is remembered: leaving brings LeftRoom, then the lobby and
    // its list without a new JoinLobby.
    Request(kBen, LeaveRoom{});
    ASSERT_TRUE(out.Last<LeftRoom>(kBen));
    EXPECT_EQ(out.Last<LobbyJoined>(kBen)->lobby, "customLobby");
    auto list = ListedTo(kBen);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "Ana_1");
    EXPECT_EQ(list[0].playerCount, 1);
}

// Two rooms fit level 3 and both have a free place, so the one created first must win. The level 2
// room between them must be passed over.
TEST_F(RoomServiceTest, JoinRandomMatchesListedLevelOldestRoomFirst) {
    for (ClientId id : {kAna, kBen, kCem, kDia}) Connect(id, "p" + std::to_string(id));
    CreatePublic(kAna, "level3_old", 3);
    CreatePublic(kBen, "level2", 2);
    CreatePublic(kCem, "level3_new", 3);
    Request(kDia, JoinRandomRoom{"customLobby", {{"Level", NetValue(3)}}, 2});
    EXPECT_EQ(service.FindSession(kDia)->room, "level3_old");
}

// Each room set up here is ruled out for one reason, and the requests try them in turn. At the end
// a fitting request succeeds, which shows that the refusals came from the filter.
TEST_F(RoomServiceTest, JoinRandomIgnoresPrivateFullAndUnlistedRooms) {
    constexpr ClientId kEva = 5;
    for (ClientId id : {kAna, kBen, kCem, kDia, kEva}) Connect(id, "p" + std::to_string(id));
    CreatePrivate(kAna, "1700000000", 2);
    // Has the wanted level as a property but doesn't list it, so a random join can't match on it.
    Request(kBen, CreateRoom{"unlisted", "customLobby", 2, true, true, {{"Level", NetValue(2)}}, {}});
    Request(kCem, CreateRoom{"elsewhere", "otherLobby", 2, true, true, {{"Level", NetValue(2)}}, {"Level"}});

    struct Case {
        const char* what;
        JoinRandomRoom request;
    };
    for (const Case& c : {Case{"private room", {"", {{"Level", NetValue(2)}}, 2}},
                          Case{"level not listed", {"customLobby", {{"Level", NetValue(2)}}, 2}},
                          Case{"another level", {"otherLobby", {{"Level", NetValue(4)}}, 2}},
                          Case{"another max players", {"otherLobby", {}, 3}}}) {
        out.Clear();
        Request(kDia, c.request);
        EXPECT_EQ(LastError(kDia), RoomErrorCode::NoMatchingRoom) << c.what;
    }
    // The same room with the right lobby, level and size is found now. Dia takes its second place,
    // and so Eva's equal request comes up empty.
    Request(kDia, JoinRandomRoom{"otherLobby", {{"Level", NetValue(2)}}, 2});
    EXPECT_EQ(service.FindSession(kDia)->room, "elsewhere");
    Request(kEva, JoinRandomRoom{"otherLobby", {{"Level", NetValue(2)}}, 2});
    EXPECT_EQ(LastError(kEva), RoomErrorCode::NoMatchingRoom) << "the room is full now";
}

// The first number in PlayerLeft is the actor that went, the second the master from then on. Of
// the remaining actors 2 and 3 the lower one takes over.
TEST_F(RoomServiceTest, MasterLeavingHandsOverToTheLowestActor) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    Connect(kCem, "Cem");
    CreatePublic(kAna, "trio", 1, 3);
    Request(kBen, JoinRoom{"trio"});
    Request(kCem, JoinRoom{"trio"});
    out.Clear();

    Request(kAna, LeaveRoom{});
    for (ClientId id : {kBen, kCem}) EXPECT_EQ(out.Last<PlayerLeft>(id), (PlayerLeft{1, 2}));
    EXPECT_EQ(service.FindRoom("trio")->MasterActor(), 2u);

    // Loading a scene is for the master alone, so this also proves that the handover took effect
    // inside the service and not just in the message.
    Request(kCem, LoadScene{"Multiplayer"});
    EXPECT_EQ(LastError(kCem), RoomErrorCode::NotAllowed);
    Request(kBen, LoadScene{"Multiplayer"});
    EXPECT_EQ(out.Last<SceneLoad>(kCem)->scene, "Multiplayer");
}

// A lost connection counts as leaving: the others are told in the same way, and the room closes
// with its last player.
TEST_F(RoomServiceTest, DisconnectingLeavesTheRoomAndTheLastOneClosesIt) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    CreatePublic(kAna, "duo", 1);
    Request(kBen, JoinRoom{"duo"});
    service.OnDisconnected(kAna);
    EXPECT_EQ(out.Last<PlayerLeft>(kBen), (PlayerLeft{1, 2}));
    service.OnDisconnected(kBen);
    EXPECT_EQ(service.RoomCount(), 0u);
    EXPECT_TRUE(log.Has("rooms: room 'duo' closed"));
}

TEST_F(RoomServiceTest, RemoteCallsReachTheirTargetsStampedWithTheRealSender) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    CreatePublic(kAna, "duo", 1);
    Request(kBen, JoinRoom{"duo"});
    out.Clear();

    // The request has no field for a sender. The 2 in the received call is filled in by the
    // service from the session, so a client can't speak for another actor.
    Request(kBen, RemoteCall{5, "Push", RpcTarget::Others, {NetValue(true)}});
    EXPECT_EQ(out.All<RemoteCallReceived>(kAna), (std::vector{RemoteCallReceived{2, 5, "Push", {NetValue(true)}}}));
    EXPECT_TRUE(out.All<RemoteCallReceived>(kBen).empty());

    out.Clear();
    // With All the sender's own copy comes back through the service, so both players get one.
    Request(kBen, RemoteCall{5, "LevelCompleted", RpcTarget::All, {}});
    EXPECT_EQ(out.All<RemoteCallReceived>(kAna).size(), 1u);
    EXPECT_EQ(out.All<RemoteCallReceived>(kBen).size(), 1u);

    out.Clear();
    Request(kBen, RemoteCall{5, "Ready", RpcTarget::MasterClient, {}});
    EXPECT_EQ(out.All<RemoteCallReceived>(kAna).size(), 1u);
    EXPECT_TRUE(out.All<RemoteCallReceived>(kBen).empty());

    // View 5 needs no object to be created first, but 1999 lies in actor 1's range and nothing was
    // instantiated under it.
    Request(kBen, RemoteCall{1999, "Carry", RpcTarget::Others, {}});
    EXPECT_EQ(LastError(kBen), RoomErrorCode::UnknownView);
}

// Actor n creates views from n*1000+1 on: 2001 is Ben's, 1001 is Ana's and 2000 is nobody's. The
// owner alone may destroy an object, and its objects go when it leaves.
TEST_F(RoomServiceTest, ObjectsBelongToTheirCreatorAndGoWithIt) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    Connect(kCem, "Cem");
    CreatePublic(kAna, "trio", 1, 3);
    Request(kBen, JoinRoom{"trio"});
    Request(kBen, InstantiateObject{1001, "Avatar", {}, {}});
    EXPECT_EQ(LastError(kBen), RoomErrorCode::NotAllowed) << "1001 is actor 1's range";
    Request(kBen, InstantiateObject{2000, "Avatar", {}, {}});
    EXPECT_EQ(LastError(kBen), RoomErrorCode::NotAllowed) << "n*1000 is nobody's";
    out.Clear();

    Request(kBen, InstantiateObject{2001, "Avatar", Vector3(1, 0, 2), {}});
    EXPECT_EQ(out.Last<ObjectInstantiated>(kAna)->object, (NetworkObject{2001, 2, "Avatar", Vector3(1, 0, 2), {}}));
    // The creator already has the object and gets no echo of it.
    EXPECT_FALSE(out.Last<ObjectInstantiated>(kBen));
    Request(kBen, InstantiateObject{2001, "Avatar", {}, {}});
    EXPECT_EQ(LastError(kBen), RoomErrorCode::NotAllowed) << "view in use";

    // Ana is the master here, which gives her no right over Ben's object.
    Request(kAna, DestroyObject{2001});
    EXPECT_EQ(LastError(kAna), RoomErrorCode::NotAllowed) << "only the owner destroys";

    Request(kCem, JoinRoom{"trio"});
    EXPECT_EQ(out.Last<ObjectInstantiated>(kCem)->object.viewId, 2001u) << "joiners learn existing objects";
    out.Clear();
    Request(kBen, LeaveRoom{});
    // The players who stay are told of the removal, so no avatar is left behind on their side.
    for (ClientId id : {kAna, kCem}) EXPECT_EQ(out.Last<ObjectDestroyed>(id)->viewId, 2001u);
    EXPECT_TRUE(service.FindRoom("trio")->Objects().empty());
}

// A view in an actor's range is streamed by its owner, the low numbered scene views by the master.
// Neither may stream the other's.
TEST_F(RoomServiceTest, OnlyAViewsControllerStreamsItsState) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    CreatePublic(kAna, "duo", 1);
    Request(kBen, JoinRoom{"duo"});
    Request(kBen, InstantiateObject{2001, "Avatar", {}, {}});
    out.Clear();

    Request(kBen, SendState{2001, {NetValue(Vector3(0, 0, 1))}});
    EXPECT_EQ(out.Last<StateReceived>(kAna), (StateReceived{2, 2001, {NetValue(Vector3(0, 0, 1))}}));
    EXPECT_FALSE(out.Last<StateReceived>(kBen));

    out.Clear();
    // Both are turned down: Ana is the master but doesn't own 2001, and Ben is not the master, who
    // alone streams view 7.
    Request(kAna, SendState{2001, {NetValue(1)}});
    Request(kBen, SendState{7, {NetValue(1)}});
    EXPECT_FALSE(out.Last<StateReceived>(kAna));
    EXPECT_FALSE(out.Last<StateReceived>(kBen));
    EXPECT_FALSE(out.Last<OperationFailed>(kAna)) << "stream refusals are only logged";
    EXPECT_TRUE(log.Contains("SendState refused (NotAllowed): view 2001 is not streamed by actor 1"));

    Request(kAna, SendState{7, {NetValue(1)}});
    EXPECT_EQ(out.Last<StateReceived>(kBen)->sender, 1u) << "the master streams scene views";

    // A stream of an object whose creation has not arrived yet: the two travel on different
    // channels, so this is a race, logged but held against nobody.
    for (int i = 0; i < 20; ++i) Request(kBen, SendState{2002, {NetValue(1)}});
    // Twenty refusals are well past the eight strikes that remove a client, so Ben's staying
    // proves that they are not counted.
    EXPECT_TRUE(log.Contains("SendState refused (UnknownView): view 2002 does not exist"));
    EXPECT_FALSE(out.disconnected.count(kBen));
}

// Calls OnMessage directly, because Request would pick the right channel by itself.
TEST_F(RoomServiceTest, MessagesOnTheWrongChannelAreRefused) {
    Connect(kAna, "Ana");
    CreatePublic(kAna, "solo", 1, 1);
    service.OnMessage(kAna, RemoteCall{5, "Push", RpcTarget::All, {}}, RoomProtocol::kStreamChannel);
    EXPECT_EQ(LastError(kAna), RoomErrorCode::BadMessage);
    out.Clear();
    service.OnMessage(kAna, SendState{5, {}}, RoomProtocol::kReliableChannel);
    EXPECT_TRUE(log.Contains("SendState refused (BadMessage): arrived on channel 0"));
    EXPECT_TRUE(out.All<StateReceived>(kAna).empty());
}

TEST_F(RoomServiceTest, SceneLoadReachesTheWholeRoomAndLaterJoiners) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    Connect(kCem, "Cem");
    CreatePublic(kAna, "duo", 1);
    Request(kBen, JoinRoom{"duo"});
    out.Clear();
    Request(kAna, LoadScene{"Multiplayer"});
    for (ClientId id : {kAna, kBen}) {
        // The scene name is published as a room property first, then the load follows.
        ASSERT_EQ(out.Count(id), 2u);
        // The order matters to receivers: the property is there by the time the load arrives.
        EXPECT_EQ(std::get<RoomPropertiesChanged>(out.sent[id][0]).properties,
                  (NetProperties{{"Scene", NetValue("Multiplayer")}}));
        EXPECT_EQ(std::get<SceneLoad>(out.sent[id][1]).scene, "Multiplayer");
    }
    Request(kAna, SetRoomFlags{true, true});
    Request(kCem, JoinRoom{"duo"});
    EXPECT_TRUE(log.Contains("RoomFull")) << "a room of two is full";
    Request(kBen, LeaveRoom{});
    Request(kCem, JoinRoom{"duo"});
    // A late joiner missed the SceneLoad, so the snapshot has to carry the scene, both in its own
    // field and as the property.
    const auto snapshot = out.Last<JoinedRoom>(kCem);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->scene, "Multiplayer");
    EXPECT_EQ(snapshot->properties.at("Scene"), NetValue("Multiplayer"));
}

// Clients trying to set Scene themselves are refused, at creation as well as later.
TEST_F(RoomServiceTest, OnlyTheServerSetsTheSceneProperty) {
    Connect(kAna, "Ana");
    Request(kAna, CreateRoom{"forged", "", 2, true, true, {{"Scene", NetValue("Multiplayer")}}, {}});
    EXPECT_EQ(LastError(kAna), RoomErrorCode::InvalidRequest);
    EXPECT_EQ(service.FindRoom("forged"), nullptr);
    CreatePublic(kAna, "duo", 1);
    // Level would be fine by itself. One forbidden key refuses the whole request, so Level must
    // still be 1 afterwards.
    Request(kAna, SetRoomProperties{{{"Scene", NetValue("Multiplayer")}, {"Level", NetValue(2)}}});
    EXPECT_EQ(LastError(kAna), RoomErrorCode::InvalidRequest);
    EXPECT_EQ(service.FindRoom("duo")->Properties().count("Scene"), 0u);
    EXPECT_EQ(service.FindRoom("duo")->Properties().at("Level"), NetValue(1)) << "refused whole";
}

TEST_F(RoomServiceTest, RoomPropertiesAreTheMastersAndBounded) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    CreatePublic(kAna, "duo", 1);
    Request(kBen, JoinRoom{"duo"});
    Request(kBen, SetRoomProperties{{{"Level", NetValue(5)}}});
    EXPECT_EQ(LastError(kBen), RoomErrorCode::NotAllowed);
    Request(kBen, SetRoomFlags{false, false});
    EXPECT_EQ(LastError(kBen), RoomErrorCode::NotAllowed);
    EXPECT_EQ(service.FindRoom("duo")->Properties().at("Level"), NetValue(1));

    Request(kAna, SetRoomProperties{{{"Level", NetValue(4)}}});
    EXPECT_EQ(out.Last<RoomPropertiesChanged>(kBen)->properties, (NetProperties{{"Level", NetValue(4)}}));

    // Two values of 3000 bytes, 6000 together. The codec lets them pass, as InvalidRequest and not
    // BadMessage shows; it is the service's own bound that refuses them, and neither value is
    // stored.
    NetProperties big;
    for (int i = 0; i < 2; ++i) big["big" + std::to_string(i)] = NetValue(std::string(3000, 'x'));
    Request(kAna, SetRoomProperties{big});
    EXPECT_EQ(LastError(kAna), RoomErrorCode::InvalidRequest);
    EXPECT_EQ(service.FindRoom("duo")->Properties().count("big0"), 0u);
}

TEST_F(RoomServiceTest, PlayerPropertiesAndNicknamesReachTheRoomUnderTheSendersActor) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    CreatePublic(kAna, "duo", 1);
    Request(kBen, JoinRoom{"duo"});
    Request(kBen, SetPlayerProperties{{{"Robot", NetValue(3)}, {"PrimaryColor", NetValue(R"({"r":1})")}}});
    Request(kBen, SetNickname{"Benny"});
    // The sender is told as well as the others, under its actor number 2.
    for (ClientId id : {kAna, kBen}) {
        EXPECT_EQ(out.Last<PlayerPropertiesChanged>(id)->actor, 2u);
        EXPECT_EQ(out.Last<NicknameChanged>(id), (NicknameChanged{2, "Benny"}));
    }
    // They follow the player into its next room.
    Request(kBen, LeaveRoom{});
    CreatePublic(kBen, "Benny_1", 2);
    EXPECT_EQ(out.Last<JoinedRoom>(kBen)->players[0].properties.at("Robot"), NetValue(3));

    // For a player a single value of 3000 bytes is already too much, half of what the room test
    // sends.
    Request(kBen, SetPlayerProperties{{{"big", NetValue(std::string(3000, 'x'))}}});
    EXPECT_EQ(LastError(kBen), RoomErrorCode::InvalidRequest);
}

TEST_F(RoomServiceTest, GarbageIsRefusedWithOneLineAndTheSessionGoesOn) {
    Connect(kAna, "Ana");
    // Type 4 with a name length of 200 and one byte of text, so it can't be decoded.
    const std::vector<std::uint8_t> garbage{4, 200, 0, 'x'};
    service.OnPacket(kAna, garbage, RoomProtocol::kReliableChannel);
    // Nothing was decoded, so there is no operation to name and the answer carries type 0.
    EXPECT_EQ(out.Last<OperationFailed>(kAna)->operation, RoomMessageType{0});
    EXPECT_EQ(LastError(kAna), RoomErrorCode::BadMessage);
    EXPECT_TRUE(log.Contains("client 1 'Ana': message refused (BadMessage)"));

    // Encodes and decodes well, but it is a message the service sends, not one it takes.
    Request(kAna, Welcome{1});
    EXPECT_NE(out.Last<OperationFailed>(kAna)->message.find("Welcome is not a request"), std::string::npos);

    service.OnPacket(99, garbage, 0);  // a client the service never saw
    EXPECT_EQ(out.Count(99), 0u);
    CreatePublic(kAna, "still_works", 1);
    EXPECT_TRUE(out.Last<JoinedRoom>(kAna));
}

// --- Conduct: rate limit and strikes ----------------------------------------------------------

namespace {
constexpr ClientId kEve = 5;
}

// Ana floods one room while a second room goes on as before. Dropped packets get no answer, but
// the time spent over the limit costs strikes, and the eighth removes her.
TEST_F(RoomServiceTest, AFloodIsCutToTheRateAndEndsWithTheFloodersRemoval) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    Connect(kCem, "Cem");
    Connect(kDia, "Dia");
    CreatePublic(kAna, "flooded", 1);
    Request(kBen, JoinRoom{"flooded"});
    CreatePublic(kCem, "quiet", 2);
    Request(kDia, JoinRoom{"quiet"});
    out.Clear();

    const RemoteCall call{1, "Push", RpcTarget::Others, {NetValue(true)}};
    // The burst: 400 packets at once go through (Hello and the room's creation were two).
    for (int i = 0; i < 500; ++i) Request(kAna, call);
    // Hello and CreateRoom used 2 of the 400, so 398 of the 500 calls get through and 102 are
    // dropped. They all fall into the same instant and make one strike, not 102.
    EXPECT_EQ(out.All<RemoteCallReceived>(kBen).size(), 398u);
    EXPECT_TRUE(out.All<OperationFailed>(kAna).empty()) << "a dropped packet is not answered";
    EXPECT_TRUE(log.Contains("client 1 'Ana': strike 1 of 8: over the rate limit, 1 packets dropped so far"));

    // Then 200 a second, and one strike for each second spent over the limit.
    for (int second = 1; second < 8; ++second) {
        // One second earns 200 packets, so of the next 1000 calls 200 pass. Rounds 1 to 7 add
        // strikes 2 to 8.
        Advance(std::chrono::milliseconds(1000));
        out.Clear();
        for (int i = 0; i < 1000; ++i) Request(kAna, call);
        Request(kCem, RemoteCall{1, "OnMove", RpcTarget::Others, {NetValue(true)}});
        EXPECT_EQ(out.All<RemoteCallReceived>(kDia).size(), 1u) << "the other room is served throughout";
        // The last round ends in the removal, so the full 200 is not asked for there.
        if (second < 7) {
            EXPECT_EQ(out.All<RemoteCallReceived>(kBen).size(), 200u);
        }
    }
    EXPECT_TRUE(log.Contains("client 1 'Ana' removed for misconduct after 8 strikes"));
    EXPECT_EQ(out.disconnected.at(kAna), RoomDisconnectCode::ProtocolViolation);
    // The outbox was last cleared at the start of round 7, so this message belongs to the round
    // that brought the last strike.
    const auto left = out.Last<PlayerLeft>(kBen);
    ASSERT_TRUE(left) << "the flooder left its room at once";
    EXPECT_EQ(left->actor, 1u);
    EXPECT_EQ(left->masterActor, 2u);

    out.Clear();
    // Five seconds would have earned the flooder new packets, so the silence comes from the
    // removal and not from the rate.
    Advance(std::chrono::seconds(5));
    Request(kAna, call);
    EXPECT_EQ(out.Count(kBen), 0u) << "nothing more from a removed client";
    // The session goes once the transport reports the disconnect.
    service.OnDisconnected(kAna);
    EXPECT_EQ(service.FindSession(kAna), nullptr);
}

TEST_F(RoomServiceTest, MalformedPacketsAreStrikesThatExpire) {
    Connect(kAna, "Ana");
    const std::vector<std::uint8_t> garbage{4, 200, 0, 'x'};
    // Seven strikes, one short of the limit. If they still counted after the 61 seconds, the first
    // packet of the next loop would be the eighth and remove her.
    for (int i = 0; i < 7; ++i) service.OnPacket(kAna, garbage, RoomProtocol::kReliableChannel);
    EXPECT_FALSE(out.disconnected.count(kAna));
    Advance(std::chrono::seconds(61));
    // The stream channel this time: malformed packets there cost a strike just the same.
    for (int i = 0; i < 7; ++i) service.OnPacket(kAna, garbage, RoomProtocol::kStreamChannel);
    EXPECT_FALSE(out.disconnected.count(kAna)) << "the first seven were forgotten";
    EXPECT_TRUE(log.Contains("client 1 'Ana': strike 7 of 8: a malformed stream packet"));
    service.OnPacket(kAna, garbage, RoomProtocol::kReliableChannel);
    EXPECT_EQ(out.disconnected.at(kAna), RoomDisconnectCode::ProtocolViolation);
}

TEST_F(RoomServiceTest, ClaimsOnOthersViewsAreStrikesButHonestRefusalsAreNot) {
    Connect(kAna, "Ana");
    Connect(kBen, "Ben");
    Connect(kCem, "Cem");
    CreatePrivate(kAna, "1712345678", 1);
    Request(kBen, JoinRoom{"1712345678"});
    // A room that is full, a room that is gone, a leave outside a room: an honest client meets
    // these in races, any number of times.
    for (int i = 0; i < 20; ++i) {
        // Sixty refusals in all, far more than the eight strikes allowed, and none of them may
        // count.
        Request(kCem, JoinRoom{"1712345678"});
        Request(kCem, JoinRoom{"nowhere"});
        Request(kCem, LeaveRoom{});
    }
    EXPECT_FALSE(out.disconnected.count(kCem));

    Request(kBen, InstantiateObject{2001, "Avatar", {}, {}});
    // Two claims in each of four passes make exactly eight strikes. Either kind alone would give
    // four, so both have to count.
    for (int i = 0; i < 4; ++i) {
        Request(kAna, SendState{2001, {NetValue(1)}});          // Ben's stream
        Request(kAna, InstantiateObject{2002, "Avatar", {}, {}});  // an id of Ben's range
    }
    EXPECT_EQ(out.disconnected.at(kAna), RoomDisconnectCode::ProtocolViolation);
    EXPECT_TRUE(service.FindRoom("1712345678")->FindObject(2001)) << "Ben's object is untouched";
    EXPECT_EQ(out.Last<PlayerLeft>(kBen)->actor, 1u);
}

// Each second has 3 x 20 states and 60 calls, 120 packets against the 200 earned, so no strike may
// ever be logged.
TEST_F(RoomServiceTest, AnHonestStreamStaysFarBelowTheLimit) {
    Connect(kAna, "Ana");
    Connect(kEve, "Eve");
    CreatePublic(kAna, "duo", 1);
    Request(kEve, JoinRoom{"duo"});
    Request(kEve, InstantiateObject{2001, "Avatar", {}, {}});
    // Three streamed views at 20 a second and a remote call every frame, for a minute.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // 3600 frames of 16667 microseconds make one minute, and the allowance is renewed bit by
        // bit instead of once a second.
        Advance(std::chrono::microseconds(16667));
        if (frame % 3 == 0) {
            for (int view = 0; view < 3; ++view) Request(kEve, SendState{2001, {NetValue(Vector3(0, 0, 1))}});
        }
        Request(kEve, RemoteCall{2001, "Push", RpcTarget::Others, {NetValue(true)}});
    }
    EXPECT_FALSE(out.disconnected.count(kEve));
    EXPECT_FALSE(log.Contains("strike"));
}

// Connections hold the server's few slots: one that never says Hello, or stays in no room, is
// closed after its deadline; a player in a room is never closed for it.
TEST_F(RoomServiceTest, ConnectionsOutsideARoomAreClosedAfterTheirDeadline) {
    using namespace std::chrono_literals;
    // One client for each stage: Ana is connected only, Ben greeted and in a lobby, Cem in a room.
    service.OnConnected(kAna);  // never says Hello
    Connect(kBen, "Ben");
    Request(kBen, JoinLobby{"customLobby"});
    Connect(kCem, "Cem");
    CreatePublic(kCem, "Cem_1", 1);

    // One millisecond before the 5000 ms for Hello. The service looks at deadlines when CloseIdle
    // is called, so each Advance needs a call after it.
    Advance(4999ms);
    service.CloseIdle();
    EXPECT_TRUE(out.disconnected.empty());
    Advance(1ms);
    service.CloseIdle();
    ASSERT_EQ(out.disconnected.count(kAna), 1u);
    EXPECT_EQ(out.disconnected.at(kAna), RoomDisconnectCode::Idle);
    EXPECT_TRUE(log.Contains("client 1: no Hello within 5000 ms, connection closed"));
    Request(kAna, Hello{RoomProtocol::kVersion, "1.0", "late"});
    // The session is still there, since no OnDisconnected came, but it no longer takes requests.
    EXPECT_FALSE(service.FindSession(kAna)->greeted) << "a closed connection is not served";

    // Brings the total to 599.999 seconds, just under the 600 a greeted client may spend outside a
    // room. Sitting in a lobby does not extend it.
    Advance(600s - 5s - 1ms);
    service.CloseIdle();
    EXPECT_EQ(out.disconnected.count(kBen), 0u);
    Advance(1ms);
    service.CloseIdle();
    ASSERT_EQ(out.disconnected.count(kBen), 1u);
    EXPECT_EQ(out.disconnected.at(kBen), RoomDisconnectCode::Idle);
    EXPECT_EQ(out.disconnected.count(kCem), 0u) << "in a room all along";

    // Leaving a room starts its clock again.
    Request(kCem, LeaveRoom{});
    // Cem connected more than 600 seconds ago, so counting from then would close her at once.
    // Counted from leaving, she has one second left.
    Advance(599s);
    service.CloseIdle();
    EXPECT_EQ(out.disconnected.count(kCem), 0u);
    Advance(1s);
    service.CloseIdle();
    EXPECT_EQ(out.disconnected.count(kCem), 1u);
}
