#pragma once
// The settings of the pause menu: the music and sound switches (kept in the save record, saved
// locally and to the cloud), a fresh start of the game, and the deletion of the account.
//
// A fresh start ("reset") deletes every local save and starts the game again from its first
// scene; from the reset button the player stays signed in (the account part of the record is
// put back and the fresh saves are uploaded over the cloud save), from six quick taps on a
// hidden spot (each within 0.5 s of the one before) or from the account deletion, signed out.
//
// Deleting the account asks the web service to delete it with everything it keeps of it; only
// once the service says it did are the local saves deleted. A failure shows the delete window's
// error text and changes nothing. The delete button is shown only while someone is signed in.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/Window.h"

namespace UI {

class SettingsWindow : public Window {
public:
    static constexpr float kSecretTapSeconds = 0.5f;
    static constexpr int kSecretTaps = 6;

    engine::Ref<Window> mainWindow;     // the pause menu's main panel
    engine::Ref<Window> newGameWindow;  // the reset confirmation
    engine::Ref<Window> deleteWindow;   // the delete-account confirmation
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Button> sfxButton;
    engine::Ref<engine::Button> resetGameButton;
    engine::Ref<engine::Button> deleteButton;
    // Shown on the delete window when the service did not delete the account.
    engine::Ref<engine::Text> deleteErrorText;
    std::string on;   // the switch's sprite when on
    std::string off;  // and when off
    MARVOLT_FIELDS_WITH_BASE(SettingsWindow, Window, mainWindow, newGameWindow, deleteWindow, musicButton, sfxButton,
                             resetGameButton, deleteButton, deleteErrorText, on, off)

    int clicks = 0;
    float timer = 0;
    bool losePlayerID = false;

    void AfterAwake() override;
    void Update() override;

    using Window::Show;
    void Show() override;
    using Window::Hide;
    void Hide() override;
    void OnPausseStart();
    void SwitchToMain();
    void SwitchToSettings();
    void ToggleMusic();
    void ToggleSFX();
    void SecretClick();
    void ResetGameQuestion();
    void CloseResetGameWindow();
    void DeleteQuestion();
    void CloseDeleteWindow();
    void DeleteSaveFile();
    void DeleteAccount();

private:
    void ShowSwitch(engine::Button* button, bool isOn);
    bool deleting_ = false;
};

}  // namespace UI
