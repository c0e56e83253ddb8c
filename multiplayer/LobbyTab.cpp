/*
 * Shows who is in the room and lets the master start the level. While enabled, the tab listens to
 * the network session, and a player coming or going refills the two views through SetPlayers and
 * updates the play button. A start, by the button or by a room property naming the level scene,
 * sets isLoading, and from then on Update draws the progress bar.
 */
#include "multiplayer/LobbyTab.h"

#include "audio/AudioManager.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/runtime/GameObject.h"
#include "multiplayer/MultiPlayerManager.h"
#include "multiplayer/MultiPlayerSpowner.h"
#include "multiplayer/OnlinePlayerView.h"

MARVOLT_COMPONENT(UI::LobbyTab)
MARVOLT_METHODS(UI::LobbyTab, StartLevel)

namespace UI {

using engine::Debug;
using Managers::MultiPlayerManager;

namespace {
MultiPlayerManager* Manager() { return MultiPlayerManager::instance.Get(); }
const engine::ClientRoom* CurrentRoom() { return Manager() ? Manager()->Client().Room() : nullptr; }
}  // namespace

void LobbyTab::OnEnable() { engine::NetworkSession::Of(gameObject().world()).AddListener(this); }

void LobbyTab::OnDisable() {
    if (auto* session = engine::NetworkSession::Find(gameObject().world())) session->RemoveListener(this);
}

void LobbyTab::Show(bool show) {
    if (show) {
        // The spawner sits in the scene, outside the window's prefab.
        if (!spowner) spowner = gameObject().world().FindObjectOfType<Managers::MultiPlayerSpowner>();
        if (Managers::MultiPlayerSpowner* spawner = spowner.Get()) spawner->Spown();
        // Filled before the panel is activated, so it does not appear with the players of an
        // earlier room.
        SetPlayers();
    }
    LobbyPanel::Show(show);
    if (engine::GameObject* overlay = loading.Get()) overlay->SetActive(false);
    RefreshPlay();
}

bool LobbyTab::CanStart() const {
    const engine::ClientRoom* room = CurrentRoom();
    return room && room->PlayerCount() == 2 && room->IsMasterClient();
}

void LobbyTab::RefreshPlay() {
    if (engine::Button* button = play.Get()) button->interactable = CanStart();
}

void LobbyTab::SetPlayers() {
    MultiPlayerManager* manager = Manager();
    if (!manager) return;
    const std::string& name = Managers::SaveLoad::gameData.player.name;
    manager->Client().SetNickname(name);
    Debug::Logf("myplayer name=>{}", name);
    const engine::ClientRoom* room = manager->Client().Room();
    const engine::RoomPlayer* local = room ? room->LocalPlayer() : nullptr;
    const engine::RoomPlayer* other = nullptr;
    if (room) {
        for (const engine::RoomPlayer& player : room->Players()) {
            if (player.actor != room->LocalActor()) {
                other = &player;
                break;
            }
        }
    }
    // Both screens put the master first: the master's client passes its local player to the first
    // view, the partner's client passes the other one. A master still alone gives the second view
    // null, and without a room both views get null.
    const bool master = room && room->IsMasterClient();
    OnlinePlayerView* first = player1View.Get();
    OnlinePlayerView* second = player2View.Get();
    if (first) first->SetView(master ? local : other);
    if (second) second->SetView(master ? other : local);
}

void LobbyTab::StartLevel() {
    // CanStart is true only when a manager and a room exist, so Manager() can be used unchecked
    // below. The isLoading test drops a second press.
    if (isLoading || !CanStart()) return;
    Managers::AudioManager::PlayCue(Managers::SFXType::Click);
    ShowLoading();
    Manager()->EnterGame();
}

void LobbyTab::ShowLoading() {
    if (engine::GameObject* overlay = loading.Get()) overlay->SetActive(true);
    isLoading = true;
}

void LobbyTab::OnPlayerEntered(const engine::RoomPlayer& player) {
    Managers::AudioManager::PlayCue(Managers::SFXType::Show);
    Debug::Logf("OnPlayerEnteredRoom {}", player.nickname);
    SetPlayers();
    RefreshPlay();
    Debug::Log("GOTOMISSTION");
}

void LobbyTab::OnPlayerLeft(const engine::RoomPlayer& player) {
    SetPlayers();
    // Switched off directly, without asking CanStart: a start needs two players, and one has just
    // gone.
    if (engine::Button* button = play.Get()) button->interactable = false;
    Debug::Logf("OnPlayerLeftRoom {}", player.nickname);
}

void LobbyTab::OnRoomPropertiesChanged(const engine::NetProperties& changed) {
    for (const auto& [key, value] : changed) {
        // The key is not looked at: a changed property whose text is "Multiplayer" is enough. This
        // brings up the loading overlay on the client that did not press play, too.
        if (value.AsString() && *value.AsString() == MultiPlayerManager::MultiplayerScene) return ShowLoading();
    }
}

void LobbyTab::Update() {
    if (!isLoading) return;
    MultiPlayerManager* manager = Manager();
    const float done = manager ? manager->Session().LevelLoadingProgress() : 0.0f;
    Debug::Logf("LoadingProgress {}", done);
    // The progress is the horizontal scale, so 0.25 draws the bar at a quarter of its full width.
    if (engine::GameObject* bar = progress.Get()) bar->transform().SetLocalScale(engine::Vector3(done, 1, 1));
}

}  // namespace UI
