#pragma once
// The multiplayer window of the lobby scene: the player picks an online level, then invites a
// friend into a private room (an invite code), joins a friend's room by its code, or joins or
// opens a public room of that level, and waits on the lobby tab with the partner until the
// room's master starts the level. After a completed level it asks whether to play with the
// partner again; after the fifth level the closing video plays first, over the whole window,
// and the window comes back when it ends or is skipped.
//
// Online play needs an account: without a signed-in player (no e-mail in the save record)
// the sign-in tab is shown instead of the level tab (with the sign-up tab a press away); the
// CloudSaveFlow on the same object settles the saves after signing in, up or out.
//
// A private room may play another level than the one picked here: the room's level is taken
// over only once this player may play it. A joining player for whom that level is still
// locked sees why, and leaves the room, so the level they picked stays theirs.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "ui/MessageWindow.h"
#include "ui/OKWindow.h"
#include "ui/Window.h"

namespace Managers {
class MultiPlayerManager;
}

namespace UI {

class SelectLevelTab;
class JoinRoomTab;
class InviteCodePopup;
class JoinPrivateRoom;
class JoinPublicRoom;
class LobbyTab;

class MultiPlayersWindow : public Window {
public:
    static constexpr const char* kLockedLevelStart = "لا يمكنك لعب المهمة رقم";
    static constexpr const char* kLockedLevelEnd = " بعد ";

    engine::Ref<engine::Text> playerName;
    engine::Ref<SelectLevelTab> _selectLevelTab;
    engine::Ref<JoinRoomTab> _joinRoomTab;
    engine::Ref<engine::GameObject> _sharePopup;
    engine::Ref<InviteCodePopup> _inviteCodePopup;
    engine::Ref<JoinPrivateRoom> _joinPrivateRoom;
    engine::Ref<JoinPublicRoom> _joinPublicRoom;
    engine::Ref<LobbyTab> _lobbyTab;
    engine::Ref<engine::GameObject> _signinTab;
    engine::Ref<engine::GameObject> _signupTab;
    engine::Ref<MessageWindow> messageWindow;
    engine::Ref<engine::GameObject> _backToBase;
    engine::Ref<engine::GameObject> userInfo;
    engine::Ref<OKWindow> doneMessageWindow;
    // Asks whether to sign out; yes hands over to the CloudSaveFlow on this window.
    engine::Ref<MessageWindow> signOutWindow;
    // The closing video played after the fifth level (an OutroVideo prefab).
    std::string outroVideoPrefab;
    MARVOLT_FIELDS_WITH_BASE(MultiPlayersWindow, Window, playerName, _selectLevelTab, _joinRoomTab, _sharePopup, _inviteCodePopup,
                             _joinPrivateRoom, _joinPublicRoom, _lobbyTab, _signinTab, _signupTab, messageWindow, _backToBase,
                             userInfo, doneMessageWindow, signOutWindow, outroVideoPrefab)

    // The room last joined, or the message of the last failure.
    std::string roomName;
    // The closing video while it plays.
    engine::Ref<engine::GameObject> video;

    // The message for a private room whose level this player may not play yet.
    static std::string LockedLevelMessage(int level);

    void Start() override;
    void OnDestroy() override;

    using Window::Show;
    void Show() override;
    void ShowSignIn();
    void ShowSignUp();
    void BackToSelect();
    void ShowJoin();
    void ShowJoinPrivate();
    void ShowLobby();
    void HideAll();
    void Share();
    void LeaveRoom();
    void BackToBase();
    void OnJoinRoom(bool isSuccess, const std::string& joinedRoomName);
    void OnOtherJoin();
    void JoinPrivate(const std::string& room);
    void OnSignIn();
    // The sign-out question shown or hidden; OpenSignOut is the account panel's button.
    void ShowSignOut(bool show);
    void OpenSignOut() { ShowSignOut(true); }
    // The closing video ended or was skipped: it goes and the window comes back.
    void CloseVideo();

private:
    void Wire();
    void AskPlayAgain();
    void PlayOutro();
    void AcceptPrivateRoom();
    void ShowNamed(engine::GameObject* panel);
    Managers::MultiPlayerManager* Manager() const;
};

}  // namespace UI
