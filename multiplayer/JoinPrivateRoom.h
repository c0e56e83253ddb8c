#pragma once
// The code tab: the player types the invite code of a friend's private room and joins it.
// An empty field is refused with a message; a refused join (the service's message, or a level
// that is still locked for this player) is shown in red and blocks the join button until the
// code is changed.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbyPanel.h"

namespace UI {

class JoinPrivateRoom : public LobbyPanel {
public:
    static constexpr const char* kEmptyField = "الرجاء ملئ الحقل";

    engine::Ref<engine::InputField> roomNameInput;
    engine::Ref<engine::Text> errorText;
    MARVOLT_FIELDS(JoinPrivateRoom, roomNameInput, errorText)

    engine::Event<const std::string&> onJoinPrivate;
    // The code as entered.
    std::string roomName;
    bool canJoin = true;

    // A typed code or room name without the blanks around it.
    static std::string Trimmed(const std::string& text);

    void Awake() override;
    void Show(bool show) override;
    void Join();
    void SetError(const std::string& error);

private:
    void ShowError(const std::string& error);
    void HideError();
};

}  // namespace UI
