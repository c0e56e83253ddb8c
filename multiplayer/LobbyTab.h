#pragma once
// The lobby tab: the two players of the room (the master always on the first place of the
// master's screen, the partner on the first place of the partner's), and the play button,
// which only the master can press and only when both are there. When the level starts, both
// screens show the loading bar until the level scene is in.
#include "engine/data/Reflect.h"
#include "engine/net/RoomClientListener.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "multiplayer/LobbyPanel.h"

namespace Managers {
class MultiPlayerSpowner;
}

namespace UI {

class OnlinePlayerView;

class LobbyTab : public LobbyPanel, public engine::RoomClientListener {
public:
    engine::Ref<OnlinePlayerView> player1View;
    engine::Ref<OnlinePlayerView> player2View;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::Button> play;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<Managers::MultiPlayerSpowner> spowner;
    MARVOLT_FIELDS(LobbyTab, player1View, player2View, loading, play, progress, spowner)

    bool isLoading = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Show(bool show) override;
    void SetPlayers();
    void StartLevel();

    void OnPlayerEntered(const engine::RoomPlayer& player) override;
    void OnPlayerLeft(const engine::RoomPlayer& player) override;
    void OnRoomPropertiesChanged(const engine::NetProperties& changed) override;

private:
    // Both players are in and this client is the master.
    bool CanStart() const;
    void ShowLoading();
    void RefreshPlay();
};

}  // namespace UI
