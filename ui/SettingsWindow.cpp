/*
 * Switch handlers write the music and sound flags into the shared save record, redraw the button
 * and save. The reset and account paths meet in DeleteSaveFile, where losePlayerID decides whether
 * the player part of the record survives. The secret taps, the delete question and DeleteAccount
 * set that flag; the two Close methods clear it, so a cancelled confirmation has to go through
 * them.
 */
#include "ui/SettingsWindow.h"

#include "api/API_Handler.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "inventory/InventoryManager.h"
#include "localization/LocalizationManager.h"
#include "missions/QuestsManager.h"
#include "ui/GameRestart.h"

MARVOLT_COMPONENT(UI::SettingsWindow)
MARVOLT_METHODS(UI::SettingsWindow, Show, Hide, OnPausseStart, SwitchToMain, SwitchToSettings, ToggleMusic, ToggleSFX,
                SecretClick, ResetGameQuestion, CloseResetGameWindow, DeleteQuestion, CloseDeleteWindow, DeleteSaveFile,
                DeleteAccount)

namespace UI {

using Managers::AudioManager;
using Managers::SaveLoad;
using Managers::SFXType;

namespace {

constexpr int kFreshInventorySize = 5;
constexpr float kDestroyGameAfter = 0.1f;
constexpr float kLoadFirstSceneAfter = 0.2f;

// An id of 0 means nobody is signed in.
bool SignedIn() { return SaveLoad::gameData.player.id != 0; }

// False when a manager or the quest itself cannot be found, so the caller needs no null checks.
bool LockedBoxDone() {
    auto* game = Managers::GameManager::instance.Get();
    auto* quests = game ? game->GetQuestsManager() : nullptr;
    const Missions::QuestSO* box = quests ? quests->GetQuest(Missions::QuestID::LockedBox) : nullptr;
    return box && quests->playerQuests.IsDone(*box);
}

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

void SettingsWindow::AfterAwake() { SetShown(deleteButton.Get(), false); }

// The timer stops at the limit, so the count is dropped once per pause: taps 0.4 s apart keep it
// going, a gap of 0.6 s sets it to 0.
void SettingsWindow::Update() {
    if (timer >= kSecretTapSeconds) return;
    timer += engine::Time::deltaTime();
    if (timer >= kSecretTapSeconds) clicks = 0;
}

// The switches and the delete button are set from the record at each opening, so a sign-in since
// the last one is picked up.
void SettingsWindow::Show() {
    AudioManager::PlayCue(SFXType::Show);
    Window::Show();
    ShowSwitch(musicButton.Get(), SaveLoad::gameData.playMusic);
    ShowSwitch(sfxButton.Get(), SaveLoad::gameData.playSfx);
    SetShown(deleteButton.Get(), SignedIn());
}

void SettingsWindow::Hide() {
    Window::Hide();
    SaveLoad::Save(true);
}

void SettingsWindow::OnPausseStart() {
    if (IsCanvasEnabled()) {
        EditorHide();
        if (mainWindow) mainWindow->EditorShow();
    }
    // Only turned on here: while the quest is not done the button is left as it was.
    if (LockedBoxDone()) SetShown(resetGameButton.Get(), true);
}

void SettingsWindow::SwitchToMain() {
    AudioManager::PlayCue(SFXType::Show);
    if (mainWindow) mainWindow->Show();
    Hide();
}

void SettingsWindow::SwitchToSettings() {
    Show();
    if (mainWindow) mainWindow->Hide();
}

void SettingsWindow::ToggleMusic() {
    AudioManager::PlayCue(SFXType::Click);
    SaveLoad::gameData.playMusic = !SaveLoad::gameData.playMusic;
    ShowSwitch(musicButton.Get(), SaveLoad::gameData.playMusic);
    SaveLoad::Save(true);
    if (auto* audio = AudioManager::instance.Get()) audio->UpdateMusic();
}

void SettingsWindow::ToggleSFX() {
    AudioManager::PlayCue(SFXType::Click);  // before the switch: the tap is heard either way
    SaveLoad::gameData.playSfx = !SaveLoad::gameData.playSfx;
    ShowSwitch(sfxButton.Get(), SaveLoad::gameData.playSfx);
    SaveLoad::Save(true);
}

// A missing button or one without an Image is skipped; the flag in the record has changed all the
// same.
void SettingsWindow::ShowSwitch(engine::Button* button, bool isOn) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->sprite = isOn ? on : off;
}

// Each tap restarts the clock, so the gap counts and not the total: six taps have five gaps and
// may take almost 2.5 s. The count is zeroed before the question opens, so a seventh tap counts as
// 1.
void SettingsWindow::SecretClick() {
    ++clicks;
    timer = 0;
    if (clicks < kSecretTaps) return;
    clicks = 0;
    losePlayerID = true;
    ResetGameQuestion();
}

void SettingsWindow::ResetGameQuestion() {
    AudioManager::PlayCue(SFXType::Click);
    if (newGameWindow) newGameWindow->Show();
}

// Clearing the flag undoes what the secret taps set; otherwise a later press of the plain reset
// button would drop the player too.
void SettingsWindow::CloseResetGameWindow() {
    losePlayerID = false;
    if (newGameWindow) newGameWindow->Hide();
}

void SettingsWindow::DeleteQuestion() {
    AudioManager::PlayCue(SFXType::Click);
    losePlayerID = true;
    // Hides an error left by an earlier failed try.
    SetShown(deleteErrorText.Get(), false);
    if (deleteWindow) deleteWindow->Show();
}

void SettingsWindow::CloseDeleteWindow() {
    losePlayerID = false;
    if (deleteWindow) deleteWindow->Hide();
}

void SettingsWindow::DeleteSaveFile() {
    AudioManager::PlayCue(SFXType::Click);
    // Copied by value before the files are deleted and the saves set up anew, because this copy is
    // what gets put back below.
    const Managers::HPlayer kept = SaveLoad::gameData.player;
    if (auto* game = Managers::GameManager::instance.Get())
        if (auto* inventory = game->GetinventoryManager()) inventory->SetInventorySize(kFreshInventorySize);
    SaveLoad::DeleteAllFiles();
    SaveLoad::InitializeAllSaves();
    if (!losePlayerID) {
        SaveLoad::gameData.player = kept;
        // Every entry, not only the record: the cloud save must not bring the old progress back.
        SaveLoad::SaveAll(true);
    }
    GameRestart::Run(*this, kDestroyGameAfter, kLoadFirstSceneAfter);
}

void SettingsWindow::DeleteAccount() {
    // A second press while the request is under way is ignored; the answer clears the flag whether
    // or not the account was deleted.
    if (deleting_) return;
    losePlayerID = true;
    // With nobody signed in there is no account to ask about, so the local reset runs at once.
    if (!SignedIn()) {
        DeleteSaveFile();
        return;
    }
    deleting_ = true;
    engine::Ref<SettingsWindow> self(this);
    Api::API_Handler::DeleteAccount([self](bool deleted) {
        if (!self) return;
        self->deleting_ = false;
        if (deleted) {
            self->DeleteSaveFile();
            return;
        }
        engine::Debug::LogWarning("The account was not deleted; nothing was changed");
        if (engine::Text* label = self->deleteErrorText.Get()) {
            // Without a localization manager the label keeps its present text and is still shown.
            if (auto* texts = Managers::LocalizationManager::instance.Get())
                label->text = texts->GetLocalizedTextValue("delete_account_failed", label->text);
            label->gameObject().SetActive(true);
        }
    });
}

}  // namespace UI
