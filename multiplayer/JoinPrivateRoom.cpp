/*
 * Reads an invite code from the input field, refuses a blank one on the spot, and otherwise raises
 * onJoinPrivate with the trimmed text. A refusal comes back through SetError, which clears canJoin
 * until the field's text changes.
 */
#include "multiplayer/JoinPrivateRoom.h"

#include "audio/AudioManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"

MARVOLT_COMPONENT(UI::JoinPrivateRoom)
MARVOLT_METHODS(UI::JoinPrivateRoom, Join)

namespace UI {

std::string JoinPrivateRoom::Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " AB1 " first is 1 and last is 3, so three characters are kept; blanks inside the text
    // stay.
    return text.substr(first, last - first + 1);
}

void JoinPrivateRoom::Awake() {
    engine::InputField* input = roomNameInput.Get();
    if (!input) return;
    input->onEndEdit.AddListener(this, [this](std::string text) { roomName = Trimmed(text); });
    // A refused code blocks the button; a changed code is a new attempt.
    input->onValueChanged.AddListener(this, [this](std::string) {
        canJoin = true;
        HideError();
    });
}

void JoinPrivateRoom::Show(bool show) {
    LobbyPanel::Show(show);
    if (show) HideError();
}

void JoinPrivateRoom::Join() {
    Managers::AudioManager::PlayCue(Managers::SFXType::Click);
    // Read from the field itself, because roomName follows the text only when editing ends.
    const std::string typed = roomNameInput ? Trimmed(roomNameInput->text) : std::string();
    // Tested before canJoin and without changing it, so a blank field gets its message even after
    // a refused code.
    if (typed.empty()) return ShowError(kEmptyField);
    if (!canJoin) return;
    roomName = typed;
    onJoinPrivate.Invoke(roomName);
}

void JoinPrivateRoom::SetError(const std::string& error) {
    canJoin = false;
    ShowError(error);
}

void JoinPrivateRoom::ShowError(const std::string& error) {
    engine::Text* label = errorText.Get();
    if (!label) return;
    label->text = error;
    label->color = engine::Color::red;
    label->gameObject().SetActive(true);
}

void JoinPrivateRoom::HideError() {
    if (engine::Text* label = errorText.Get()) label->gameObject().SetActive(false);
}

}  // namespace UI
