#pragma once
// The invite popup: while the private room is being made it shows a spinner; then the invite
// code, large, with a button that copies it to the clipboard so that the player can send it
// to a friend. When the friend enters the room, OnOtherJoin tells the window.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/net/RoomClientListener.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbyPanel.h"

namespace UI {

class InviteCodePopup : public LobbyPanel, public engine::RoomClientListener {
public:
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::Text> RoomNum;
    engine::Ref<engine::GameObject> shareText;
    engine::Ref<engine::Button> shareBtn;
    // Shown once the code is on the clipboard.
    engine::Ref<engine::GameObject> copiedText;
    MARVOLT_FIELDS(InviteCodePopup, progress, RoomNum, shareText, shareBtn, copiedText)

    engine::Event<> OnOtherJoin;
    // Told when the share button is pressed.
    engine::Event<> OnShare;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(bool show) override;
    void Loading();
    void Data(bool isSuccess, const std::string& joinedRoomName);
    // The code shown, or empty before a room was made.
    const std::string& Code() const { return code_; }
    void ShowCopied(bool copied);

    void OnPlayerEntered(const engine::RoomPlayer& player) override;

private:
    void ShowCodeParts(bool show);
    std::string code_;
};

}  // namespace UI
