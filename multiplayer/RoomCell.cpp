/*
 * Ties a room entry's button to the join request, using the room data that SetRoom last stored in
 * the cell.
 */
#include "multiplayer/RoomCell.h"

#include "audio/AudioManager.h"
#include "engine/data/ComponentRegistry.h"
#include "multiplayer/MultiPlayerManager.h"

MARVOLT_COMPONENT(UI::RoomCell)

namespace UI {

void RoomCell::Awake() {
    if (engine::Button* b = joinBtn.Get()) b->onClick.AddListener([this] { Join(); });
}

void RoomCell::SetRoom(const engine::RoomInfo& room, std::function<void()> onClick) {
    roomInfo = room;
    onClick_ = std::move(onClick);
    if (engine::Text* label = nameText.Get()) label->text = room.name;
}

void RoomCell::Join() {
    Managers::AudioManager::PlayCue(Managers::SFXType::Click);
    // The tab's callback runs before the join request; the test is needed because calling an empty
    // std::function throws.
    if (onClick_) onClick_();
    if (Managers::MultiPlayerManager* manager = Managers::MultiPlayerManager::instance.Get())
        manager->JoinPrivateRoom(roomInfo.name);
}

}  // namespace UI
