/*
 * Builds a fixed list of room messages for tests to go through. Small helpers supply the property
 * map, the argument list and the object that the messages carry, and everything is built anew on
 * each call, so a caller may change its copy.
 */
#include "SampleMessages.h"

namespace rooms_test {

using namespace engine;

namespace {
// One entry for each of seven kinds of value. The colour is JSON text held as a plain string, so
// its quotes and braces must survive. The bytes 0 and 255 would expose code that stops at a zero
// or reads bytes as signed.
NetProperties SampleProperties() {
    return {
        {"Level", NetValue(3)},
        {"PrimaryColor", NetValue(R"({"r":0.1,"g":0.2,"b":0.3,"a":1.0})")},
        {"Speed", NetValue(2.5f)},
        {"Ready", NetValue(true)},
        {"Spawn", NetValue(Vector3(1, -2, 3.5f))},
        {"Turn", NetValue(Quaternion(0, 0.7071068f, 0, 0.7071068f))},
        {"Blob", NetValue(NetValue::Bytes{0, 255, 7})},
    };
}

// The same seven kinds without names, so only their order tells them apart. The Arabic text takes
// more bytes than it has letters, which catches a length counted in the wrong unit.
std::vector<NetValue> SampleValues() {
    return {NetValue(-7), NetValue(0.25f), NetValue(false), NetValue("لقد خرج الاعب الاخر"),
            NetValue(Vector3(0, 1, 0)), NetValue(Quaternion()), NetValue(NetValue::Bytes{1, 2})};
}

// The number 2003 returns in ObjectDestroyed and StateReceived below, so the three speak of one
// object.
NetworkObject SampleObject() { return {2003, 2, "PlayerAvatar", Vector3(4, 0, -1), Quaternion(0, 1, 0, 0)}; }
}  // namespace

// The braces fill fields by position, so reordering a message's fields means revisiting its entry
// here.
std::vector<RoomMessage> SampleMessages() {
    const RoomPlayer robo{1, "Robo", SampleProperties()};
    const RoomPlayer nour{2, "نور", {{"Robot", NetValue(4)}}};
    return {
        Hello{7, "1.2.0", "Robo"},
        JoinLobby{"customLobby"},
        CreateRoom{"Robo_407", "customLobby", 2, false, false, SampleProperties(), {"Level", "Speed"}},
        JoinRoom{"1712345678"},
        JoinRandomRoom{"customLobby", {{"Level", NetValue(2)}}, 2},
        LeaveRoom{},
        SetRoomProperties{SampleProperties()},
        SetRoomFlags{false, true},
        SetNickname{"Robo"},
        SetPlayerProperties{{{"Robot", NetValue(1)}}},
        RemoteCall{5, "SetQuest", RpcTarget::Others, SampleValues()},
        InstantiateObject{1001, "PlayerAvatar", Vector3(1, 2, 3), Quaternion(0.5f, 0.5f, 0.5f, 0.5f)},
        DestroyObject{1001},
        LoadScene{"Multiplayer"},
        SendState{1001, {NetValue(Vector3(0, 0, 1))}},
        Welcome{9},
        OperationFailed{RoomMessageType::JoinRoom, RoomErrorCode::RoomFull, "Room is full"},
        LobbyJoined{"customLobby"},
        RoomListUpdate{true, {RoomInfo{"Robo_407", 1, 2, false, {{"Level", NetValue(3)}}}, RoomInfo{"Old_1", 0, 2, true, {}}}},
        JoinedRoom{"Robo_407", 2, false, true, SampleProperties(), {"Level"}, 2, 1, "Multiplayer", {robo, nour}},
        LeftRoom{},
        PlayerEntered{nour},
        PlayerLeft{1, 2},
        RoomPropertiesChanged{{{"Level", NetValue(5)}}},
        RoomFlagsChanged{false, false},
        NicknameChanged{2, "Nour"},
        PlayerPropertiesChanged{2, {{"Robot", NetValue(3)}}},
        RemoteCallReceived{2, 5, "MisstionFaild", {NetValue("reason")}},
        ObjectInstantiated{SampleObject()},
        ObjectDestroyed{2003},
        SceneLoad{"Multiplayer"},
        StateReceived{2, 2003, {NetValue(Vector3(1, 0, 0)), NetValue(true)}},
    };
}

}  // namespace rooms_test
