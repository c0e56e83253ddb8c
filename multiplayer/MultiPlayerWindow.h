#pragma once
// The older room window of the lobby, opened from the join tab: quick play in a public room of
// the chosen level (joined at random, a new one opened when none waits), or a private room by
// a name the friends agree on — one creates it, the other joins it by the same name.
//
// Once in a room it hands over to the lobby window it sits in, which shows the lobby tab with both
// players. (Entering the lobby scene again would leave the room just joined: the session
// leaves its room in every scene but the level's.) A room whose level this player may not
// play yet is left again at once, with the reason, so the level the player chose stays theirs.
// The share button is for a phone's share sheet; a computer has none, so it stays disabled.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/Window.h"

namespace Localization {
class LocalizedText;
}
namespace Managers {
class MultiPlayerManager;
}

namespace UI {

class MultiPlayersWindow;

enum class JoinType { Join = 1, Create = 2 };

class MultiPlayerWindow : public Window {
public:
    static constexpr const char* kAlreadyJoined = "لقد انضممت بالفعل";
    static constexpr const char* kEnter = "دخول";
    static constexpr const char* kJoinedShare = "تم إنضمامك بنجاح يرجى مشاركة الغرفة مع الاصدقاء";

    engine::Ref<engine::GameObject> roomsPanel;
    engine::Ref<engine::GameObject> createPanel;
    engine::Ref<engine::Button> share;
    engine::Ref<engine::Button> done;
    engine::Ref<engine::Text> errorText;
    engine::Ref<engine::InputField> roomNameInput;
    engine::Ref<engine::GameObject> progress;
    MARVOLT_FIELDS_WITH_BASE(MultiPlayerWindow, Window, roomsPanel, createPanel, share, done, errorText, roomNameInput, progress)

    JoinType type = JoinType::Join;

    void Awake() override;
    void OnDestroy() override;

    using Window::Show;
    void Show() override;
    // The rooms panel again (the create panel's back button).
    void Back();
    void JoinPublicRoom();
    void CreateOrJoinPrivateRoom(JoinType chosen);
    void ChooseJoin() { CreateOrJoinPrivateRoom(JoinType::Join); }
    void ChooseCreate() { CreateOrJoinPrivateRoom(JoinType::Create); }
    void OnTextChanged(const std::string& text);
    void Done();
    void OnJoinRoom(bool isSuccess, const std::string& name);
    // Closed: back to the join tab, or on to the lobby tab when a room was made here.
    void Close();

private:
    void HandOver();
    void ShowMessage(const std::string& text, engine::Color colour);
    std::string TypedName() const;
    Managers::MultiPlayerManager* Manager() const;
    MultiPlayersWindow* LobbyWindow() const;
    Localization::LocalizedText* DoneLabel() const;
};

}  // namespace UI
