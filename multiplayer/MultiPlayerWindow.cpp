/*
 * Runs the form for quick play and named private rooms, and turns the outcome of a join into a
 * message or a move to the lobby. The buttons send requests to the MultiPlayerManager, whose
 * answer comes back later through OnJoinRoomCallback to OnJoinRoom. The stored join type and the
 * text still in the name field tell that handler which request was answered. HandOver and Close
 * both stop listening and hide this window before the lobby window shows its next tab.
 */
#include "multiplayer/MultiPlayerWindow.h"

#include "audio/AudioManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "localization/LocalizedText.h"
#include "engine/net/RoomClient.h"
#include "multiplayer/JoinPrivateRoom.h"
#include "multiplayer/MultiPlayerManager.h"
#include "multiplayer/MultiPlayersWindow.h"

MARVOLT_COMPONENT(UI::MultiPlayerWindow)
MARVOLT_METHODS(UI::MultiPlayerWindow, Show, Back, JoinPublicRoom, ChooseJoin, ChooseCreate, Done, Close)

namespace UI {

using engine::Debug;
using Managers::AudioManager;
using Managers::MultiPlayerManager;
using Managers::SFXType;

namespace {
// Tints for ShowMessage: kGood for a room already joined or just made, kBad for an empty name, a
// failed join or a locked level.
constexpr engine::Color kGood{0.3f, 0.75f, 0.45f, 1.0f};
constexpr engine::Color kBad{0.85f, 0.3f, 0.4f, 1.0f};
}  // namespace

MultiPlayerManager* MultiPlayerWindow::Manager() const { return MultiPlayerManager::instance.Get(); }

MultiPlayersWindow* MultiPlayerWindow::LobbyWindow() const {
    MultiPlayersWindow* lobby = gameObject().GetComponentInParent<MultiPlayersWindow>();
    if (!lobby) Debug::LogError("MultiPlayerWindow: not inside the lobby window");
    return lobby;
}

void MultiPlayerWindow::Awake() {
    Window::Awake();
    if (engine::InputField* input = roomNameInput.Get())
        input->onValueChanged.AddListener(this, [this](std::string text) { OnTextChanged(text); });
}

void MultiPlayerWindow::OnDestroy() {
    // The callback captures this window, so it must not stay registered on the manager after the
    // window is destroyed.
    if (MultiPlayerManager* manager = Manager()) manager->OnJoinRoomCallback.RemoveListener(this);
}

void MultiPlayerWindow::Show() {
    Window::Show();
    // Showing starts from the rooms panel, whichever panel was open when the window was last
    // hidden.
    Back();
    MultiPlayerManager* manager = Manager();
    if (!manager) return Debug::LogError("MultiPlayerWindow: no multiplayer session");
    // Told only while shown: the lobby window answers the joins made elsewhere.
    manager->OnJoinRoomCallback.RemoveListener(this);
    // The removal just before keeps two calls of Show in a row from registering twice, which would
    // handle one join result two times.
    manager->OnJoinRoomCallback.AddListener(this, [this](bool ok, const std::string& name) { OnJoinRoom(ok, name); });
}

void MultiPlayerWindow::Back() {
    if (roomsPanel) roomsPanel->SetActive(true);
    if (createPanel) createPanel->SetActive(false);
}

void MultiPlayerWindow::JoinPublicRoom() {
    AudioManager::PlayCue(SFXType::Click);
    if (progress) progress->SetActive(true);
    if (MultiPlayerManager* manager = Manager()) manager->JoinPublicRoom();
}

void MultiPlayerWindow::CreateOrJoinPrivateRoom(JoinType chosen) {
    AudioManager::PlayCue(SFXType::Click);
    // Done reads this to choose between joining and creating, and OnJoinRoom reads it again when
    // the answer arrives.
    type = chosen;
    if (roomsPanel) roomsPanel->SetActive(false);
    if (createPanel) createPanel->SetActive(true);
    if (errorText) errorText->gameObject().SetActive(false);
    if (progress) progress->SetActive(false);
    // The done button's own words again, after an earlier room made here.
    if (auto* words = DoneLabel()) words->PopulateText();
}

Localization::LocalizedText* MultiPlayerWindow::DoneLabel() const {
    // The label is looked up by the child name "Text" under the done button. If that child is
    // renamed or lacks a LocalizedText, callers get null and leave the wording alone.
    engine::Transform* label = done ? done->transform().Find("Text") : nullptr;
    return label ? label->gameObject().GetComponent<Localization::LocalizedText>() : nullptr;
}

void MultiPlayerWindow::OnTextChanged(const std::string&) {
    if (errorText) errorText->gameObject().SetActive(false);
}

std::string MultiPlayerWindow::TypedName() const {
    // Done and OnJoinRoom both read the name through here, so the name sent and the name compared
    // later have had the same trimming.
    return roomNameInput ? JoinPrivateRoom::Trimmed(roomNameInput->text) : std::string();
}

void MultiPlayerWindow::Done() {
    AudioManager::PlayCue(SFXType::Click);
    MultiPlayerManager* manager = Manager();
    const std::string name = TypedName();
    if (name.empty()) return ShowMessage(JoinPrivateRoom::kEmptyField, kBad);
    if (!manager) return Debug::LogError("MultiPlayerWindow: no multiplayer session");
    // This is also the second press after creating a room: the first press made it and the button
    // then offers to enter, so this press moves on to the lobby instead of sending another
    // request.
    if (manager->IsInRoom()) {
        ShowMessage(kAlreadyJoined, kGood);
        return HandOver();
    }
    // The indicator stays on until OnJoinRoom gets the answer, whether that is success or failure.
    if (progress) progress->SetActive(true);
    if (type == JoinType::Join) {
        manager->JoinPrivateRoom(name);
    } else {
        manager->CreatePrivateRoom(name);
    }
}

void MultiPlayerWindow::OnJoinRoom(bool isSuccess, const std::string& name) {
    if (progress) progress->SetActive(false);
    // On failure the second argument carries the message to show, not a room name.
    if (!isSuccess) return ShowMessage(name, kBad);
    MultiPlayerManager* manager = Manager();
    if (!manager) return;
    // A quick-play room, or one the lobby window made: nothing to share here.
    if (name != TypedName()) return HandOver();
    // A joining player's level is checked before anything is adopted. If the field says "abc" and
    // room "abc" was joined, a playable level is taken over and the lobby opens; a locked one
    // leads to leaving the room, with this form still open to show why.
    if (type == JoinType::Join) {
        const int level = manager->RoomLevel(1);
        if (MultiPlayerManager::CanPlayId(level)) {
            Debug::Log("CanPlayId=> Yes");
            manager->AdoptRoomLevel();
            return HandOver();
        }
        Debug::Log("CanPlayId=> NO");
        manager->LeaveRoom();
        return ShowMessage(MultiPlayersWindow::LockedLevelMessage(level), kBad);
    }
    // A room just created keeps this window open so that its name can be shared. The player goes
    // on to the lobby by pressing done again or by closing.
    if (auto* words = DoneLabel()) words->SetText(kEnter);
    // The share sheet of a phone; a computer has none.
    if (share) share->interactable = false;
    ShowMessage(kJoinedShare, kGood);
}

void MultiPlayerWindow::ShowMessage(const std::string& text, engine::Color colour) {
    engine::Text* label = errorText.Get();
    if (!label) return;
    label->text = text;
    label->color = colour;
    label->gameObject().SetActive(true);
}

void MultiPlayerWindow::HandOver() {
    // Listening stops before the lobby window takes over, so later join results are no longer
    // handled by this hidden form.
    if (MultiPlayerManager* manager = Manager()) manager->OnJoinRoomCallback.RemoveListener(this);
    Hide();
    if (MultiPlayersWindow* lobby = LobbyWindow()) lobby->ShowLobby();
}

// A room made here and not entered yet is kept: closing enters it.
void MultiPlayerWindow::Close() {
    AudioManager::PlayCue(SFXType::ClickBack);
    MultiPlayerManager* manager = Manager();
    // HandOver removes the listener itself; the path below, for a player in no room, has to do it
    // separately.
    if (manager && manager->IsInRoom()) return HandOver();
    if (manager) manager->OnJoinRoomCallback.RemoveListener(this);
    Hide();
    if (MultiPlayersWindow* lobby = LobbyWindow()) lobby->ShowJoin();
}

}  // namespace UI
