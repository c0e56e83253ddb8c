#pragma once
// The public rooms tab: the rooms of the lobby that play the chosen level, each with a join
// button, and a button that opens a new public room for that level. While shown it follows
// the session manager's room list, and a refused join offers to try again.
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/net/RoomClientListener.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbyPanel.h"
#include "multiplayer/RoomCell.h"
#include "ui/OKWindow.h"

namespace UI {

class JoinPublicRoom : public LobbyPanel, public engine::RoomClientListener {
public:
    // The prefab of a room entry (an object with a RoomCell).
    std::string roomListingPrefab;
    engine::Ref<engine::GameObject> roomListingParent;
    engine::Ref<engine::GameObject> progressAnim;
    engine::Ref<engine::GameObject> noRoomsText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<OKWindow> okWindow;
    engine::Vector2 cellStep{0, -110};
    MARVOLT_FIELDS(JoinPublicRoom, roomListingPrefab, roomListingParent, progressAnim, noRoomsText, levelText, okWindow, cellStep)

    std::vector<engine::Ref<RoomCell>> roomCells;

    void OnEnable() override;
    void OnDisable() override;

    void Show(bool show) override;
    void UpdateUI();
    void OnJoinClick();
    void CreateRoom();
    void JoinFailed();

    void OnJoinRoomFailed(engine::RoomErrorCode code, const std::string& message) override;
    void OnJoinRandomFailed(engine::RoomErrorCode code, const std::string& message) override;
    void OnCreateRoomFailed(engine::RoomErrorCode code, const std::string& message) override;

private:
    void Subscribe();
    void Spinner(bool show);
};

}  // namespace UI
