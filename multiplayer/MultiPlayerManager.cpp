/*
 * Turns the player's choices into room service requests and passes the answers on to the screens.
 * Start connects, OnConnected joins the lobby, and OnJoinedLobby hides the connecting indicator.
 * Create and join requests connect if needed and go out through Attempt; their outcome comes back
 * later through the listener methods, which invoke OnJoinRoomCallback. Once the master calls
 * EnterGame, OnSceneLoaded fills in the names and logs the start, and the loading of a scene other
 * than the level's leaves the room.
 */
#include "multiplayer/MultiPlayerManager.h"

#include <charconv>
#include <ctime>

#include <fmt/format.h>

#include "api/API_Handler.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/net/RoomClient.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/services/RandomSource.h"
#include "engine/services/UtcClock.h"
#include "multiplayer/RoomFailureText.h"
#include "multiplayer/RoomServiceSettings.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Managers::MultiPlayerManager)

namespace Managers {

using engine::Debug;
using engine::NetValue;

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The level goes in as a 32-bit integer because RoomLevel reads it back with AsInt. Creating a
// room and searching for a random one both use this helper, so key and type agree on both sides.
engine::NetProperties LevelProperties(int onlineID) {
    return {{std::string(MultiPlayerManager::LevelProperty), NetValue(static_cast<std::int32_t>(onlineID))}};
}
}  // namespace

// --- Lifecycle ------------------------------------------------------------------------------

void MultiPlayerManager::Awake() {
    // A second manager, for instance from a scene loaded again, removes its own object and leaves
    // the static instance and the session untouched.
    if (instance && !IsTheInstance()) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    session_ = &engine::NetworkSession::Of(gameObject().world());
    // The master loads the level scene and the room's other clients follow.
    session_->automaticallySyncScene = true;
    engine::DontDestroyOnLoad(&gameObject());
}

void MultiPlayerManager::OnEnable() {
    // A duplicate left Awake before session_ was set, so going on here would dereference null.
    if (!IsTheInstance()) return;
    gameObject().world().sceneLoaded.AddListener(this, [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
    session_->AddListener(this);
}

void MultiPlayerManager::OnDisable() {
    gameObject().world().sceneLoaded.RemoveListener(this);
    // Null on a duplicate, which never registered with the session.
    if (session_) session_->RemoveListener(this);
}

void MultiPlayerManager::Start() {
    if (IsTheInstance()) Connect();
}

void MultiPlayerManager::OnApplicationQuit() {
    if (IsTheInstance()) LeaveRoom();
}

void MultiPlayerManager::OnApplicationFocus(bool hasFocus) {
    Debug::Logf("OnApplicationFocus {}", TrueFalse(hasFocus));
    if (!hasFocus) Connect();
}

engine::NetworkSession& MultiPlayerManager::Session() const {
    // Falls back to the world's session when Awake has not cached one, so Session() and Client()
    // also work before that.
    return session_ ? *session_ : engine::NetworkSession::Of(gameObject().world());
}

engine::RoomClient& MultiPlayerManager::Client() const { return Session().Client(); }

// --- Connection and lobby -------------------------------------------------------------------

void MultiPlayerManager::Connect() {
    engine::RoomClient& client = Client();
    // Does nothing on a live connection, which is why the create and join methods can call Connect
    // first without checking.
    if (client.IsConnected()) return;
    client.SetNickname(SaveLoad::gameData.player.name);
    const bool started = client.Connect(RoomServiceSettings::Current().ClientSettings());
    Debug::Logf("Connected=>{}", TrueFalse(started));
    // The indicator stays on until OnJoinedLobby, not merely until the connection is made.
    ShowConnecting(true);
}

void MultiPlayerManager::ShowConnecting(bool show) {
    if (engine::GameObject* indicator = connecting.Get()) indicator->SetActive(show);
}

void MultiPlayerManager::OnConnected() {
    Debug::Log("OnConnectedToMaster");
    Client().JoinLobby(std::string(LobbyName));
}

void MultiPlayerManager::OnJoinedLobby(const std::string& lobby) {
    Debug::Logf("OnJoinedLobby {}", lobby);
    ShowConnecting(false);
}

void MultiPlayerManager::OnDisconnected(engine::RoomDisconnectCause cause) {
    Debug::Logf("OnDisconnected {}", engine::RoomDisconnectCauseName(cause));
    // The service closes a connection that stayed in no room: the player was not playing
    // online, so the scene stays; the next room request connects again.
    if (cause == engine::RoomDisconnectCause::Idle) return;
    if (GameManager* game = GameManager::instance.Get()) return game->EnterLobby();
    // Without a game manager (a scene opened on its own) the lobby is loaded the same way.
    engine::World& world = gameObject().world();
    // The lobby is not loaded again when it is already the active scene.
    if (world.ActiveScene().name() != LobbyScene) world.LoadScene(LobbyScene);
}

void MultiPlayerManager::OnRoomListUpdate(const std::vector<engine::RoomInfo>&) {
    // The client keeps the whole list; an update names only the rooms that changed, so the
    // whole list is what the screens get.
    UpdateRooms(Client().Rooms());
}

void MultiPlayerManager::UpdateRooms(std::vector<engine::RoomInfo> rooms) {
    Debug::Logf("UpdateRooms -> {}", rooms.size());
    // Stored before the event is invoked, so a listener that calls GetRooms from its handler reads
    // the new list.
    roomList = std::move(rooms);
    NotifyUpdateRooms.Invoke();
}

const std::vector<engine::RoomInfo>& MultiPlayerManager::GetRooms() {
    engine::RoomClient& client = Client();
    // Outside the lobby the caller still gets the last known list at once. A join is requested
    // only in the Connected state, and newer rooms then arrive through OnRoomListUpdate and
    // NotifyUpdateRooms.
    if (!client.InLobby()) {
        Debug::Log("Not in lobby");
        if (client.State() == engine::RoomClientState::Connected) client.JoinLobby(std::string(LobbyName));
    }
    return roomList;
}

// --- Creating and joining rooms -------------------------------------------------------------

std::string MultiPlayerManager::PublicRoomName(std::string_view playerName, int number) {
    return fmt::format("{}_{}", playerName, number);
}

bool MultiPlayerManager::IsPrivateRoomName(std::string_view roomName) {
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(roomName.data(), roomName.data() + roomName.size(), value);
    // The whole name must be one number that fits 32 bits. "1700000000" passes; "Robo_407" fails
    // at its first character, "12ab" because parsing stops before the end, and "99999999999"
    // because it is above 2147483647.
    return !roomName.empty() && ec == std::errc() && end == roomName.data() + roomName.size();
}

bool MultiPlayerManager::ChosenLevel(int& onlineID) {
    if (!OnlineQuest) {
        Debug::LogError("MultiPlayerManager: no online level was chosen; the room was not made");
        // The refusal is announced here, so callers just return on false and must not report it
        // again.
        Refused(RoomFailureText::Local::NoLevelChosen);
        return false;
    }
    onlineID = static_cast<int>(OnlineQuest->OnlineID);
    return true;
}

void MultiPlayerManager::Attempt(bool sent, std::string_view what) {
    // The request was already made when the argument was evaluated. True means only that it went
    // out; success or failure is reported later by OnJoinedRoom or one of the failure methods.
    if (sent) return;
    const engine::RoomClient& client = Client();
    // The order of the tests matters: a client in a room is also connected, so asking IsConnected
    // first would report it as Busy instead of AlreadyInRoom.
    const RoomFailureText::Local reason = client.InRoom()        ? RoomFailureText::Local::AlreadyInRoom
                                          : client.IsConnected() ? RoomFailureText::Local::Busy
                                                                 : RoomFailureText::Local::NotConnected;
    Debug::LogWarningf("{} failed: {}", what, RoomFailureText::EnglishOf(reason));
    Refused(reason);
}

void MultiPlayerManager::Refused(RoomFailureText::Local reason) {
    OnJoinRoomCallback.Invoke(false, RoomFailureText::Text(RoomFailureText::KeyOf(reason), RoomFailureText::EnglishOf(reason)));
}

void MultiPlayerManager::Refused(engine::RoomErrorCode code, const std::string& message) {
    OnJoinRoomCallback.Invoke(false, RoomFailureText::Text(RoomFailureText::KeyOf(code), message));
}

void MultiPlayerManager::CreatePublicRoom() {
    Connect();
    int level = 0;
    if (!ChosenLevel(level)) return;
    engine::RoomOptions options;
    options.maxPlayers = maxPlayers;
    options.visible = true;
    options.open = true;
    options.properties = LevelProperties(level);
    // Setting the level on the room is not enough: it has to be named here to appear in the
    // lobby's room list, where rooms are chosen by level.
    options.listedProperties = {std::string(LevelProperty)};
    options.lobby = std::string(LobbyName);
    // The random number keeps rooms of players with the same name apart, unless both draw the same
    // one of the 10000 values.
    const std::string name = PublicRoomName(SaveLoad::gameData.player.name, engine::RandomSource::Range(0, 10000));
    Attempt(Client().CreateRoom(name, options), "CreatePublicRoom");
}

void MultiPlayerManager::CreatePrivateRoom(const std::string& roomName) {
    Connect();
    int level = 0;
    if (!ChosenLevel(level)) return;
    engine::RoomOptions options;
    options.maxPlayers = maxPlayers;
    options.visible = false;
    // The level is set but not listed; a client that has joined reads it from the room itself with
    // RoomLevel.
    options.properties = LevelProperties(level);
    options.lobby = std::string();  // the default lobby: a private room is found by its name only
    Attempt(Client().CreateRoom(roomName, options), "CreatePrivateRoom");
}

void MultiPlayerManager::JoinPrivateRoom(const std::string& roomName) {
    Connect();
    Attempt(Client().JoinRoom(roomName), "JoinPrivateRoom");
}

void MultiPlayerManager::JoinPublicRoom() {
    Connect();
    // Lets OnJoinRandomFailed answer a failed search by creating a public room instead of
    // reporting the failure.
    ispublic = true;
    int level = 0;
    if (!ChosenLevel(level)) return;
    Attempt(Client().JoinRandomRoom(LevelProperties(level), maxPlayers, std::string(LobbyName)), "JoinPublicRoom");
}

void MultiPlayerManager::OnJoinedRoom() {
    const std::string& name = Client().Room()->Name();
    Debug::Logf("OnJoinedRoom {}", name);
    OnJoinRoomCallback.Invoke(true, name);
}

void MultiPlayerManager::AdoptRoomLevel() {
    // Zero stands for "no level" here, in place of RoomLevel's usual default of 1, which would
    // look like a real level and replace the player's choice.
    const int level = RoomLevel(0);
    if (level == 0 || (OnlineQuest && static_cast<int>(OnlineQuest->OnlineID) == level)) return;
    const Missions::OnlineQuestList* list = levels.Get();
    if (!list) return;
    for (const auto& ref : list->OnlineQuests) {
        const Missions::OnlineQuestSo* quest = ref.Get();
        // With level 2 chosen and a room whose "Level" is 4, the list is searched for OnlineID 4.
        // Empty entries are skipped, and if none matches, the choice stays at 2.
        if (quest && static_cast<int>(quest->OnlineID) == level) {
            OnlineQuest = quest;
            return;
        }
    }
}

void MultiPlayerManager::OnJoinRoomFailed(engine::RoomErrorCode code, const std::string& message) {
    Debug::Logf("OnJoinRoomFailed {} {}", engine::RoomErrorCodeName(code), message);
    Refused(code, message);
}

void MultiPlayerManager::OnCreateRoomFailed(engine::RoomErrorCode code, const std::string& message) {
    Debug::Logf("OnCreateRoomFailed {} {}", engine::RoomErrorCodeName(code), message);
    Refused(code, message);
}

void MultiPlayerManager::OnJoinRandomFailed(engine::RoomErrorCode code, const std::string& message) {
    Debug::Logf("OnJoinRandomFailed {} {}", engine::RoomErrorCodeName(code), message);
    // No free public room for this level: open one and wait in it.
    if (ispublic) return CreatePublicRoom();
    Refused(code, message);
}

void MultiPlayerManager::OnPlayerEntered(const engine::RoomPlayer& player) {
    Debug::Logf("OnPlayerEnteredRoom {}", player.nickname);
}

void MultiPlayerManager::OnPlayerLeft(const engine::RoomPlayer& player) {
    Debug::Logf("OnPlayerLeftRoom {}", player.nickname);
    OnLeftRoomCallback.Invoke(player);
}

void MultiPlayerManager::OnLeftRoom() { Debug::Log("OnLeftRoom"); }

// --- The shared level -----------------------------------------------------------------------

void MultiPlayerManager::EnterGame() {
    engine::RoomClient& client = Client();
    if (!client.IsMasterClient()) return;
    // Done before the level loads, so that nobody new takes a place in a game that has already
    // begun, should the partner leave.
    client.SetRoomFlags(false, false);
    Session().LoadLevel(std::string(MultiplayerScene));
}

void MultiPlayerManager::EnterLobby() { gameObject().world().LoadScene(LobbyScene); }

void MultiPlayerManager::LeaveRoom() {
    engine::RoomClient& client = Client();
    // Leaving can be asked for from several places, such as a scene load and the application's
    // quit; the IsLeaving test keeps a second request from going out while the first is under way.
    if (client.InRoom() && !client.IsLeaving()) client.LeaveRoom();
}

bool MultiPlayerManager::IsInRoom() const { return Client().InRoom(); }

void MultiPlayerManager::OnSceneLoaded(engine::Scene& scene) {
    // Returning to the lobby scene therefore also leaves the room, with no separate call needed.
    if (scene.name() != MultiplayerScene) return LeaveRoom();
    const engine::ClientRoom* room = Client().Room();
    Debug::Logf("PlayerCount {}", room ? room->PlayerCount() : 0);
    // The names and the start log need both players, so a level scene opened without a full room
    // gets neither.
    if (!room || room->PlayerCount() != 2) return;
    ShowPlayerNames(*room);
    LogStartOnlineLevel();
}

// The online HUD names both robots' players.
void MultiPlayerManager::ShowPlayerNames(const engine::ClientRoom& room) {
    CanvasManager* hud = CanvasManager::instance.Get();
    if (!hud) return;
    for (const engine::RoomPlayer& player : room.Players()) {
        // The actor number decides the label, not the order in the list, so each client sees its
        // own name in playerName.
        engine::Text* label = player.actor == room.LocalActor() ? hud->playerName.Get() : hud->playerNameOther.Get();
        if (label) label->text = player.nickname;
    }
}

void MultiPlayerManager::LogStartOnlineLevel() {
    // With no level chosen, the room's level is logged, or 1 when the room has none.
    const int level = OnlineQuest ? static_cast<int>(OnlineQuest->OnlineID) : RoomLevel();
    Api::API_Handler::LogActionDictionary<std::string, std::string>(
        "StartOnlineLevel", {{"RoomID", CurrentRoomIdentifier()}, {"Level", std::to_string(level)}});
}

// --- Rules ----------------------------------------------------------------------------------

bool MultiPlayerManager::CanPlay(const Missions::OnlineQuestSo& level) { return CanPlayId(static_cast<int>(level.OnlineID)); }

bool MultiPlayerManager::CanPlayId(int onlineID) {
    const std::vector<int>& done = SaveLoad::gameData.onlineDoneLevels;
    auto isDone = [&done](int id) { return std::find(done.begin(), done.end(), id) != done.end(); };
    // A level opens when it or the one before it is done. With levels 1 and 2 done, 1 to 3 may be
    // played, but 4 may not, because neither 3 nor 4 is in the list. Level 1 is open from the
    // start.
    return onlineID == 1 || isDone(onlineID) || isDone(onlineID - 1);
}

std::string MultiPlayerManager::RoomIdentifier(std::string_view roomName, int year, int month, int day) {
    return fmt::format("{}-{}-{}-{}", roomName, year, month, day);
}

std::string MultiPlayerManager::CurrentRoomIdentifier() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::UtcClock::Now());
    std::tm local{};
    localtime_r(&now, &local);
    const engine::ClientRoom* room = Client().Room();
    // The tm fields count years from 1900 and months from 0: March 2025 is held as 125 and 2,
    // which become 2025 and 3.
    return RoomIdentifier(room ? room->Name() : std::string(), local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int MultiPlayerManager::RoomLevel(int otherwise) const {
    const engine::ClientRoom* room = Client().Room();
    if (!room) return otherwise;
    auto it = room->Properties().find(std::string(LevelProperty));
    // A missing property and one that is not an integer end the same way, as an empty optional,
    // and give the caller's `otherwise`.
    const std::optional<std::int32_t> level = it == room->Properties().end() ? std::nullopt : it->second.AsInt();
    return level.value_or(otherwise);
}

}  // namespace Managers
