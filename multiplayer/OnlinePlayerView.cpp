/*
 * Fills one lobby place by switching between the player's object and the waiting sign; for an
 * empty place the name text is left as it was.
 */
#include "multiplayer/OnlinePlayerView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"

MARVOLT_COMPONENT(UI::OnlinePlayerView)

namespace UI {

void OnlinePlayerView::SetView(const engine::RoomPlayer* player) {
    if (player && playername) playername->text = player->nickname;
    if (engine::GameObject* shown = playerView.Get()) shown->SetActive(player != nullptr);
    if (engine::GameObject* sign = waiting.Get()) sign->SetActive(player == nullptr);
}

}  // namespace UI
