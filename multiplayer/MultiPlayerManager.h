#pragma once
// The multiplayer session: the connection to the room service, the lobby "customLobby" and
// its room list, public and private rooms for the online level the player chose, the start of
// the shared level, leaving rooms, disconnection, and which online levels may be played.
//
// One per process (the static `instance`; a later one destroys its own object) and kept
// across scene loads. Its room service connection is the world's NetworkSession: the online
// Parts reach views, remote calls and networked objects through Session().
//
// Room conventions it owns:
// - room property "Level": the OnlineID of the room's level; public rooms list it in the lobby;
// - public room names: the player's name, "_", a random number 0..9999 ("Robo_407");
//   private room names (invite codes): the Unix time in seconds, all digits;
// - the master client is player 1;
// - the room identifier of the action logs: the room's name, "-", today's local date as
//   year-month-day without leading zeros ("Robo_407-2025-3-5").
//
// Every create or join attempt ends in OnJoinRoomCallback(success, room name or the
// service's message), also when the request could not even be sent (not connected yet, or
// already in a room), so a screen waiting for it never waits for ever.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/net/RoomClientListener.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "missions/OnlineQuestList.h"
#include "missions/OnlineQuestSo.h"
#include "multiplayer/RoomFailureText.h"

namespace engine {
class ClientRoom;
class GameObject;
class NetworkSession;
class RoomClient;
class Scene;
}  // namespace engine

namespace Managers {

class MultiPlayerManager : public engine::Behaviour, public engine::RoomClientListener {
public:
    static inline engine::Ref<MultiPlayerManager> instance;

    static constexpr std::string_view LobbyName = "customLobby";
    static constexpr std::string_view LevelProperty = "Level";
    static constexpr std::string_view MultiplayerScene = "Multiplayer";
    static constexpr std::string_view LobbyScene = "Lobby";

    // Set in the scene data.
    std::uint8_t maxPlayers = 2;
    engine::Ref<engine::GameObject> connecting;
    engine::AssetRef<Missions::OnlineQuestList> levels;
    MARVOLT_FIELDS(MultiPlayerManager, maxPlayers, connecting, levels)

    // Told the outcome of every create or join: on success the room's name, else the message.
    engine::Event<bool, const std::string&> OnJoinRoomCallback;
    // Told when another player leaves the room.
    engine::Event<const engine::RoomPlayer&> OnLeftRoomCallback;
    // Told each time the room list changes.
    engine::Event<> NotifyUpdateRooms;

    // The online level chosen on the level screen (a definition of the asset database).
    const Missions::OnlineQuestSo* OnlineQuest = nullptr;
    bool ispublic = false;
    bool showPlayAgain = false;
    bool firstFinish = false;
    // The lobby's rooms as last listed (rooms no longer listed are not in it).
    std::vector<engine::RoomInfo> roomList;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    // The application gained (true) or lost (false) the input focus.
    void OnApplicationFocus(bool hasFocus) override;

    void Connect();
    void CreatePublicRoom();
    void CreatePrivateRoom(const std::string& roomName);
    void JoinPublicRoom();
    void JoinPrivateRoom(const std::string& roomName);
    const std::vector<engine::RoomInfo>& GetRooms();
    void UpdateRooms(std::vector<engine::RoomInfo> rooms);
    // The master starts the shared level: the room is closed and hidden, and every client of
    // it loads "Multiplayer".
    void EnterGame();
    void EnterLobby();
    void LeaveRoom();
    bool IsInRoom() const;

    static bool CanPlay(const Missions::OnlineQuestSo& level);
    static bool CanPlayId(int onlineID);

    // --- the room conventions, for the online Parts ------------------------------------------
    static std::string PublicRoomName(std::string_view playerName, int number);
    // A name that parses as a 32-bit integer is an invite code: a private room.
    static bool IsPrivateRoomName(std::string_view roomName);
    static std::string RoomIdentifier(std::string_view roomName, int year, int month, int day);
    // The identifier of the current room (an empty name part outside a room) on today's date.
    std::string CurrentRoomIdentifier() const;
    // The room's "Level" (the OnlineID), or `otherwise` when it has none.
    int RoomLevel(int otherwise = 1) const;
    // Makes the current room's level the chosen one (OnlineQuest). A room joined by its
    // invite code may play another level than the one picked; the lobby takes the room's
    // level over only once the player may play it, so joining alone never changes the pick.
    void AdoptRoomLevel();

    engine::NetworkSession& Session() const;
    engine::RoomClient& Client() const;

    // RoomClientListener.
    void OnConnected() override;
    void OnJoinedLobby(const std::string& lobby) override;
    void OnDisconnected(engine::RoomDisconnectCause cause) override;
    void OnRoomListUpdate(const std::vector<engine::RoomInfo>& changed) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(engine::RoomErrorCode code, const std::string& message) override;
    void OnCreateRoomFailed(engine::RoomErrorCode code, const std::string& message) override;
    void OnJoinRandomFailed(engine::RoomErrorCode code, const std::string& message) override;
    void OnPlayerEntered(const engine::RoomPlayer& player) override;
    void OnPlayerLeft(const engine::RoomPlayer& player) override;
    void OnLeftRoom() override;

private:
    bool IsTheInstance() const { return instance.Get() == this; }
    void OnSceneLoaded(engine::Scene& scene);
    void LogStartOnlineLevel();
    void ShowPlayerNames(const engine::ClientRoom& room);
    // The "Level" of a room this client creates or looks for; false (and the attempt told
    // failed) when no level was chosen.
    bool ChosenLevel(int& onlineID);
    // Sends the create or join; when it cannot be sent the attempt is told failed at once.
    void Attempt(bool sent, std::string_view what);
    // Tells the screens that the room was not made or joined, in words a child reads.
    void Refused(RoomFailureText::Local reason);
    void Refused(engine::RoomErrorCode code, const std::string& message);
    void ShowConnecting(bool show);

    engine::NetworkSession* session_ = nullptr;
};

}  // namespace Managers
