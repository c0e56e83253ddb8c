#pragma once
// One place of the lobby tab: the player's name when someone is there, a waiting sign when
// the place is empty.
#include "engine/data/Reflect.h"
#include "engine/net/RoomPlayer.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace UI {

class OnlinePlayerView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> playername;
    engine::Ref<engine::GameObject> playerView;
    engine::Ref<engine::GameObject> waiting;
    MARVOLT_FIELDS(OnlinePlayerView, playername, playerView, waiting)

    // Null: the place is empty.
    void SetView(const engine::RoomPlayer* player);
};

}  // namespace UI
