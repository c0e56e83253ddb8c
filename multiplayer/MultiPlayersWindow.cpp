/*
 * Switches between the tabs of the online lobby and carries the player from choosing a level to
 * waiting in a room. Start wires the tabs' callbacks once, then shows sign-in or the level tab
 * depending on the save record. A chosen level is stored on the MultiPlayerManager, and join
 * results return through its callback to OnJoinRoom, which sends public rooms straight to the
 * lobby tab and puts private ones through a level check first. The Show methods for the tabs call
 * HideAll before activating their own, so the previous tab does not stay visible underneath.
 */
#include "multiplayer/MultiPlayersWindow.h"

#include "api/API_Handler.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/net/RoomClient.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/services/Clipboard.h"
#include "multiplayer/InviteCodePopup.h"
#include "multiplayer/JoinPrivateRoom.h"
#include "multiplayer/JoinPublicRoom.h"
#include "multiplayer/JoinRoomTab.h"
#include "multiplayer/LobbyTab.h"
#include "multiplayer/MultiPlayerManager.h"
#include "multiplayer/SelectLevelTab.h"
#include "ui/CloudSaveFlow.h"
#include "ui/OutroVideo.h"

MARVOLT_COMPONENT(UI::MultiPlayersWindow)
MARVOLT_METHODS(UI::MultiPlayersWindow, BackToSelect, ShowJoin, ShowJoinPrivate, ShowLobby, Share, LeaveRoom, BackToBase,
                OnSignIn, ShowSignIn, ShowSignUp, HideAll, OpenSignOut, CloseVideo)

namespace UI {

using engine::Debug;
using Managers::AudioManager;
using Managers::MultiPlayerManager;
using Managers::SFXType;

namespace {
constexpr const char* kBaseScene = "Base_New";
}

std::string MultiPlayersWindow::LockedLevelMessage(int level) {
    // The number is placed in decimal digits between the two fixed pieces, so level 7 gives the
    // start text, "7" and the end text.
    return std::string(kLockedLevelStart) + std::to_string(level) + kLockedLevelEnd;
}

MultiPlayerManager* MultiPlayersWindow::Manager() const { return MultiPlayerManager::instance.Get(); }

void MultiPlayersWindow::Start() {
    // The window depends on the game manager. When the lobby scene is entered without one, the
    // base scene is loaded and nothing here is wired.
    if (!Managers::GameManager::instance) {
        gameObject().world().LoadScene(kBaseScene);
        return;
    }
    // Callbacks are connected before the first tab is shown, so a choice made there already has a
    // receiver.
    Wire();
    const Managers::HPlayer& player = Managers::SaveLoad::gameData.player;
    if (player.email.empty()) {
        ShowSignIn();
    } else {
        if (engine::Text* label = playerName.Get()) label->text = player.name;
        // The nickname is what other clients see in their room events, so it is set from the save
        // record before the player can pick a level and join.
        if (MultiPlayerManager* manager = Manager()) manager->Client().SetNickname(player.name);
        BackToSelect();
    }
    AskPlayAgain();
}

void MultiPlayersWindow::Wire() {
    MultiPlayerManager* manager = Manager();
    if (SelectLevelTab* levels = _selectLevelTab.Get()) {
        levels->onLevelSelect = [this](const Missions::OnlineQuestSo& level) {
            // The manager is handed the address of the level, so the quest object must outlive its
            // use there. It is set before the join tab opens because the rooms offered next belong
            // to this level. The manager is looked up anew on each selection instead of being
            // captured, as it may be gone by then.
            if (MultiPlayerManager* m = Manager()) m->OnlineQuest = &level;
            ShowJoin();
        };
    }
    if (manager)
        manager->OnJoinRoomCallback.AddListener(this, [this](bool ok, const std::string& name) { OnJoinRoom(ok, name); });
    if (JoinRoomTab* join = _joinRoomTab.Get()) join->SetMultiPlayerManager(manager);
    if (JoinPrivateRoom* code = _joinPrivateRoom.Get())
        code->onJoinPrivate.AddListener(this, [this](const std::string& room) { JoinPrivate(room); });
    if (InviteCodePopup* popup = _inviteCodePopup.Get()) {
        popup->OnOtherJoin.AddListener(this, [this] { OnOtherJoin(); });
        popup->OnShare.AddListener(this, [this] { Share(); });
    }
}

void MultiPlayersWindow::OnDestroy() {
    // The manager is reached through a static instance and may outlive this window, so the
    // callback that captures this window is removed here.
    if (MultiPlayerManager* manager = Manager()) manager->OnJoinRoomCallback.RemoveListener(this);
}

void MultiPlayersWindow::AskPlayAgain() {
    MultiPlayerManager* manager = Manager();
    if (!manager || !manager->showPlayAgain) return;
    // Clearing the flag at once means the question is asked a single time per finished level, even
    // if the lobby scene is opened again.
    manager->showPlayAgain = false;
    // Taken now, not when the question is answered: a question left unanswered must not bring
    // the fifth level's video and message after a later level.
    const bool finishedAll = manager->firstFinish;
    manager->firstFinish = false;
    if (finishedAll) PlayOutro();
    // The lambda copies finishedAll because the manager's own flag is already false when the
    // player answers. Yes and no are both just logged and then treated alike: the closing message
    // appears if the last level was finished, and neither answer joins or leaves a room.
    auto answer = [this, finishedAll](bool again) {
        Api::API_Handler::LogActionDictionary<std::string, bool>("PlayWithPlayerAgain", {{"PlayAgain", again}});
        if (!finishedAll) return;
        if (OKWindow* done = doneMessageWindow.Get()) done->SetupMessage("finished_online_missions");
    };
    if (MessageWindow* question = messageWindow.Get())
        question->Show(
            "play_again", [answer] { answer(true); }, [answer] { answer(false); });
}

void MultiPlayersWindow::PlayOutro() {
    // The window is hidden first so that the video has the screen; CloseVideo is what brings it
    // back.
    Hide();
    video = OutroVideo::Play(outroVideoPrefab, this, [this] { CloseVideo(); });
    // If no video could be started, its end callback cannot be counted on, so the window is
    // restored right away.
    if (!video) CloseVideo();
}

void MultiPlayersWindow::CloseVideo() {
    // The test allows a call with no video playing, as PlayOutro makes when the start failed. Show
    // then returns to the level tab.
    if (video) engine::Destroy(video.Get());
    video = nullptr;
    Show();
}

// --- Tabs -----------------------------------------------------------------------------------

void MultiPlayersWindow::HideAll() {
    // Plain panels are switched by their active flag, while the tabs below have a Show method of
    // their own. The user info and the back button are not touched here, so callers that need them
    // changed do it themselves.
    for (engine::GameObject* panel : {_signinTab.Get(), _signupTab.Get(), _sharePopup.Get()})
        if (panel) panel->SetActive(false);
    if (SelectLevelTab* tab = _selectLevelTab.Get()) tab->Show(false);
    if (JoinRoomTab* tab = _joinRoomTab.Get()) tab->Show(false);
    if (InviteCodePopup* tab = _inviteCodePopup.Get()) tab->Show(false);
    if (JoinPrivateRoom* tab = _joinPrivateRoom.Get()) tab->Show(false);
    if (JoinPublicRoom* tab = _joinPublicRoom.Get()) tab->Show(false);
    if (LobbyTab* tab = _lobbyTab.Get()) tab->Show(false);
}

void MultiPlayersWindow::ShowNamed(engine::GameObject* panel) {
    HideAll();
    if (panel) panel->SetActive(true);
    // The account details make no sense beside the sign-in and sign-up forms. BackToSelect turns
    // them on again.
    if (engine::GameObject* info = userInfo.Get()) info->SetActive(false);
}

void MultiPlayersWindow::ShowSignIn() { ShowNamed(_signinTab.Get()); }
void MultiPlayersWindow::ShowSignUp() { ShowNamed(_signupTab.Get()); }

void MultiPlayersWindow::Show() {
    Window::Show();
    BackToSelect();
}

void MultiPlayersWindow::BackToSelect() {
    HideAll();
    if (SelectLevelTab* tab = _selectLevelTab.Get()) tab->Show(true);
    if (engine::GameObject* back = _backToBase.Get()) back->SetActive(true);
    AudioManager::PlayCue(SFXType::ClickBack);
    // The name is read again from the save record because signing in may have changed it since the
    // window started.
    if (engine::Text* label = playerName.Get()) label->text = Managers::SaveLoad::gameData.player.name;
    if (engine::GameObject* info = userInfo.Get()) info->SetActive(true);
}

void MultiPlayersWindow::OnSignIn() { BackToSelect(); }

void MultiPlayersWindow::ShowSignOut(bool show) {
    MessageWindow* question = signOutWindow.Get();
    if (!question) return Debug::LogError("MultiPlayersWindow: no sign-out window");
    // Hiding is handled before the CloudSaveFlow lookup, so the question can be closed even when
    // that component is absent.
    if (!show) return question->Hide();
    CloudSaveFlow* flow = GetComponent<CloudSaveFlow>();
    if (!flow) return Debug::LogError("MultiPlayersWindow: no CloudSaveFlow beside the window; signing out would lose the saves");
    AudioManager::PlayCue(SFXType::Click);
    // The answer comes later, so the callback keeps a Ref and tests it before use: the flow may
    // have been destroyed while the question was open.
    question->Show(
        "online_sign_out_question",
        [flow = engine::Ref<CloudSaveFlow>(flow)] {
            if (flow) flow->SignOut();
        },
        nullptr);
}

void MultiPlayersWindow::ShowJoin() {
    HideAll();
    if (JoinRoomTab* tab = _joinRoomTab.Get()) tab->Show(true);
    AudioManager::PlayCue(SFXType::Click);
}

void MultiPlayersWindow::ShowJoinPrivate() {
    HideAll();
    if (JoinPrivateRoom* tab = _joinPrivateRoom.Get()) tab->Show(true);
    AudioManager::PlayCue(SFXType::Click);
}

void MultiPlayersWindow::ShowLobby() {
    HideAll();
    if (LobbyTab* tab = _lobbyTab.Get()) tab->Show(true);
    AudioManager::PlayCue(SFXType::Click);
}

void MultiPlayersWindow::OnOtherJoin() { ShowLobby(); }

void MultiPlayersWindow::LeaveRoom() {
    // The chosen level on the manager is not reset here, so the join tab that follows still has a
    // selection to work with.
    if (MultiPlayerManager* manager = Manager()) manager->LeaveRoom();
    ShowJoin();
}

void MultiPlayersWindow::BackToBase() {
    // The room is left before the scene changes, so the player does not go back to base while
    // still a member of it.
    LeaveRoom();
    AudioManager::PlayCue(SFXType::Click);
    gameObject().world().LoadScene(kBaseScene);
}

// A computer has no share sheet: the invite code goes to the clipboard, ready to paste into a
// message to the friend, who types or pastes it into the code tab.
void MultiPlayersWindow::Share() {
    Debug::Logf("Play with me at room {}", roomName);
    const InviteCodePopup* popup = _inviteCodePopup.Get();
    // The popup's code is preferred. With no popup, or one whose code is still empty, the name
    // kept from the last join result is copied instead.
    const std::string code = popup && !popup->Code().empty() ? popup->Code() : roomName;
    const bool copied = engine::Clipboard::Current().SetText(code);
    // The popup is told whether the copy worked, so the player is not led to paste a code that
    // never reached the clipboard.
    if (InviteCodePopup* shown = _inviteCodePopup.Get()) shown->ShowCopied(copied);
    AudioManager::PlayCue(SFXType::Click);
}

void MultiPlayersWindow::JoinPrivate(const std::string& room) {
    if (MultiPlayerManager* manager = Manager()) manager->JoinPrivateRoom(room);
}

// --- Joining --------------------------------------------------------------------------------

void MultiPlayersWindow::OnJoinRoom(bool isSuccess, const std::string& joinedRoomName) {
    // The string has two meanings: the room's name on success and the error text on failure. The
    // branches below must therefore check isSuccess before treating it as a name.
    roomName = joinedRoomName;
    Debug::Logf("OnJoinRoom {} {}", isSuccess ? "True" : "False", joinedRoomName);
    InviteCodePopup* popup = _inviteCodePopup.Get();
    if (!isSuccess) {
        // The code tab receives the error without a check of whether it is open, while the invite
        // popup gets it just when shown.
        if (JoinPrivateRoom* code = _joinPrivateRoom.Get()) code->SetError(joinedRoomName);
        // The room being made for an invitation failed: say so where the code would be.
        if (popup && popup->IsShown()) popup->Data(false, joinedRoomName);
        return;
    }
    // A private room needs its level compared with this player's progress first. A public room
    // goes directly to the lobby tab.
    if (MultiPlayerManager::IsPrivateRoomName(joinedRoomName)) {
        AcceptPrivateRoom();
    } else {
        ShowLobby();
    }
    if (popup) popup->Data(true, joinedRoomName);
}

void MultiPlayersWindow::AcceptPrivateRoom() {
    MultiPlayerManager* manager = Manager();
    if (!manager) return;
    const int level = manager->RoomLevel(1);
    const bool master = manager->Client().IsMasterClient();
    if (MultiPlayerManager::CanPlayId(level)) {
        Debug::Log("CanPlayId=> Yes");
        manager->AdoptRoomLevel();
        // A joining player has a partner already and goes to the lobby. The master stays on the
        // invite popup with the code, and reaches the lobby when the popup's OnOtherJoin fires.
        if (!master) ShowLobby();
        return;
    }
    Debug::Log("CanPlayId=> NO");
    if (master) return;
    // Here the player is a guest in a room with a locked level. AdoptRoomLevel has not been
    // called, so the level picked earlier is still the selected one after leaving.
    if (JoinPrivateRoom* code = _joinPrivateRoom.Get()) code->SetError(LockedLevelMessage(level));
    // Staying would let the master start a level this player has not opened yet.
    manager->LeaveRoom();
}

}  // namespace UI
