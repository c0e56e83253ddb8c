/*
 * Lists the public rooms that match the chosen online mission and lets the player create one. The
 * session manager holds the room list and raises NotifyUpdateRooms; each notice, like each
 * Show(true), makes UpdateUI rebuild the cells from scratch. Joining and creating turn on the
 * spinner, and the network session's failure callbacks all end in JoinFailed, which turns it off
 * again.
 */
#include "multiplayer/JoinPublicRoom.h"

#include "audio/AudioManager.h"
#include "core/OBJExt.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/runtime/World.h"
#include "multiplayer/MultiPlayerManager.h"

MARVOLT_COMPONENT(UI::JoinPublicRoom)
MARVOLT_METHODS(UI::JoinPublicRoom, CreateRoom)

namespace UI {

using Managers::MultiPlayerManager;

void JoinPublicRoom::OnEnable() {
    engine::NetworkSession::Of(gameObject().world()).AddListener(this);
    Subscribe();
}

// The session manager may wake after this tab (a scene's objects wake in file order).
void JoinPublicRoom::Subscribe() {
    MultiPlayerManager* manager = MultiPlayerManager::instance.Get();
    if (!manager) {
        // Tries again every half second until the manager exists; without the subscription below,
        // changes to the room list would not reach this tab.
        Helpers::OBJExt::PostDelay(*this, 0.5f, [this] { Subscribe(); });
        return;
    }
    manager->NotifyUpdateRooms.AddListener(this, [this] { UpdateUI(); });
}

void JoinPublicRoom::OnDisable() {
    if (auto* session = engine::NetworkSession::Find(gameObject().world())) session->RemoveListener(this);
    if (MultiPlayerManager* manager = MultiPlayerManager::instance.Get()) manager->NotifyUpdateRooms.RemoveListener(this);
}

void JoinPublicRoom::Show(bool show) {
    // Clears a spinner left from an earlier attempt, on opening and on closing alike.
    Spinner(false);
    LobbyPanel::Show(show);
    if (show) UpdateUI();
}

void JoinPublicRoom::Spinner(bool show) {
    if (engine::GameObject* spinner = progressAnim.Get()) spinner->SetActive(show);
}

void JoinPublicRoom::UpdateUI() {
    MultiPlayerManager* manager = MultiPlayerManager::instance.Get();
    // With no manager or no chosen mission the old cells are still removed, and the tab ends up
    // showing the no-rooms text.
    const Missions::OnlineQuestSo* chosen = manager ? manager->OnlineQuest : nullptr;
    if (engine::Text* label = levelText.Get()) label->text = chosen ? chosen->name : "";
    for (const engine::Ref<RoomCell>& cell : roomCells)
        if (cell) engine::Destroy(&cell->gameObject());
    // Dropped along with the destroyed objects, so that size() restarts at 0 and can serve as the
    // row index below.
    roomCells.clear();
    engine::GameObject* parent = roomListingParent.Get();
    if (manager && chosen && parent) {
        for (const engine::RoomInfo& room : manager->GetRooms()) {
            auto level = room.properties.find(std::string(MultiPlayerManager::LevelProperty));
            // A room without the level property, or with a value AsInt cannot read, counts as
            // level 0.
            const int roomLevel = level == room.properties.end() ? 0 : level->second.AsInt().value_or(0);
            engine::Debug::Logf("Room List: {} room.Level: {}", room.name, roomLevel);
            if (room.removed || roomLevel != static_cast<int>(chosen->OnlineID)) continue;
            engine::GameObject* made = engine::Instantiate(roomListingPrefab, &parent->transform());
            RoomCell* cell = made ? made->GetComponent<RoomCell>() : nullptr;
            if (!cell) continue;
            // The index is the number of cells made so far, so skipped rooms leave no gap: if the
            // first and third of three rooms match, they take places 0 and 1. It must run before
            // the cell is added to roomCells.
            PlaceInList(*made, static_cast<int>(roomCells.size()), cellStep);
            cell->SetRoom(room, [this] { OnJoinClick(); });
            roomCells.emplace_back(cell);
        }
    }
    // Decided by the cells made, not by the rooms received: a list full of rooms for other levels
    // still shows the text and hides the parent.
    if (engine::GameObject* none = noRoomsText.Get()) none->SetActive(roomCells.empty());
    if (parent) parent->SetActive(!roomCells.empty());
}

void JoinPublicRoom::OnJoinClick() { Spinner(true); }

void JoinPublicRoom::CreateRoom() {
    Managers::AudioManager::PlayCue(Managers::SFXType::Click);
    Spinner(true);
    if (MultiPlayerManager* manager = MultiPlayerManager::instance.Get()) manager->CreatePublicRoom();
}

void JoinPublicRoom::JoinFailed() {
    Spinner(false);
    // The rebuild is handed to the window as a callback instead of running at once.
    if (OKWindow* window = okWindow.Get()) window->SetupMessage("try_join_again", [this] { UpdateUI(); });
}

// The error code and the service's text are dropped here; the three kinds of failure give the same
// message.
void JoinPublicRoom::OnJoinRoomFailed(engine::RoomErrorCode, const std::string&) { JoinFailed(); }
void JoinPublicRoom::OnJoinRandomFailed(engine::RoomErrorCode, const std::string&) { JoinFailed(); }
void JoinPublicRoom::OnCreateRoomFailed(engine::RoomErrorCode, const std::string&) { JoinFailed(); }

}  // namespace UI
