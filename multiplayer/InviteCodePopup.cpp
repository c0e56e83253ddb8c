/*
 * Takes the popup through the making of a private room: Show(true) resets it, Loading starts the
 * spinner, and Data ends the wait with a code or an error message. It listens to the world's
 * network session while enabled and passes a button press or another player's arrival on as
 * events. It does not copy the code itself: it raises OnShare, and ShowCopied switches the label.
 */
#include "multiplayer/InviteCodePopup.h"

#include "audio/AudioManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/runtime/GameObject.h"

MARVOLT_COMPONENT(UI::InviteCodePopup)

namespace UI {

void InviteCodePopup::Awake() {
    if (engine::Button* b = shareBtn.Get()) b->onClick.AddListener([this] { OnShare.Invoke(); });
}

void InviteCodePopup::OnEnable() { engine::NetworkSession::Of(gameObject().world()).AddListener(this); }

void InviteCodePopup::OnDisable() {
    if (auto* session = engine::NetworkSession::Find(gameObject().world())) session->RemoveListener(this);
}

void InviteCodePopup::Show(bool show) {
    LobbyPanel::Show(show);
    if (!show) return;
    // This reset turns the spinner off, so Loading has to be called after Show(true), not before.
    if (engine::GameObject* spinner = progress.Get()) spinner->SetActive(false);
    ShowCodeParts(false);
    ShowCopied(false);
}

void InviteCodePopup::ShowCodeParts(bool show) {
    if (engine::GameObject* text = shareText.Get()) text->SetActive(show);
    if (engine::Button* b = shareBtn.Get()) b->gameObject().SetActive(show);
    if (engine::Text* label = RoomNum.Get()) label->gameObject().SetActive(show);
}

void InviteCodePopup::ShowCopied(bool copied) {
    if (engine::GameObject* label = copiedText.Get()) label->SetActive(copied);
}

void InviteCodePopup::Loading() {
    if (engine::GameObject* spinner = progress.Get()) spinner->SetActive(true);
}

void InviteCodePopup::Data(bool isSuccess, const std::string& joinedRoomName) {
    // Emptied on failure, so Code() never returns the error message that the label shows.
    code_ = isSuccess ? joinedRoomName : std::string();
    // Turns the button on along with the rest, so the success test has to follow; in the reverse
    // order a failure would still show the button.
    ShowCodeParts(true);
    // Nothing to share after a failure: the label then carries the service's message.
    if (engine::Button* b = shareBtn.Get()) b->gameObject().SetActive(isSuccess);
    if (engine::Text* label = RoomNum.Get()) {
        label->color = isSuccess ? engine::Color::white : engine::Color::red;
        label->text = joinedRoomName;
    }
    if (engine::GameObject* spinner = progress.Get()) spinner->SetActive(false);
}

void InviteCodePopup::OnPlayerEntered(const engine::RoomPlayer& player) {
    Managers::AudioManager::PlayCue(Managers::SFXType::Show);
    engine::Debug::Logf("OnPlayerEnteredRoom {}", player.nickname);
    OnOtherJoin.Invoke();
}

}  // namespace UI
