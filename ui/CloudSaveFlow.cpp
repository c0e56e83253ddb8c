/*
 * Runs the account-change steps as a chain of callbacks: a step starts a fetch, an upload or a
 * question, and the lambda it hands over calls the next step, so no member records where the flow
 * stands. A fetched answer goes through Decide, which picks the upload, the cloud save or a
 * question. Uploads go through ShowSaveProgress, whose callback receives true or false. A branch
 * that ends in this scene calls BackToStart; one that replaced or wiped the saves ends in
 * GameRestart::Run. Retry answers call the same entry method again, without a limit.
 */
#include "ui/CloudSaveFlow.h"

#include "api/API_Handler.h"
#include "core/GameManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Time.h"
#include "inventory/InventoryManager.h"
#include "multiplayer/MultiPlayerManager.h"
#include "ui/GameRestart.h"
#include "ui/MessageWindow.h"
#include "ui/SaveProgressWindow.h"

MARVOLT_COMPONENT(UI::CloudSaveFlow)
MARVOLT_METHODS(UI::CloudSaveFlow, GetCloudSaveAfterSignIn, SendCloudSaveAfterSignUp, UseLocalSave, SignOut)

namespace UI {

using Managers::SaveLoad;

namespace {

// The material inventory's size on a fresh start.
constexpr int kFreshInventorySize = 5;

}  // namespace

CloudSaveFlow::Choice CloudSaveFlow::Decide(const Api::ValueOrError<Api::GetSaveResult>& answer) {
    // Tested first: a failed fetch must not pass for an empty cloud save, which the next line
    // answers by uploading over the cloud.
    if (answer.Error) return Choice::AskToFetchAgain;
    // An answer without a value counts as an empty save. This also wins when both sides are empty,
    // so the local save is uploaded then too.
    if (!answer.Value || SaveLoad::IsEmptySave(answer.Value->AsDictionary())) return Choice::UseLocalSave;
    // The cloud holds progress from here on, so an empty local save can be replaced without
    // asking.
    if (SaveLoad::IsLocalSaveEmpty()) return Choice::UseCloudSave;
    return Choice::AskWhichSave;
}

void CloudSaveFlow::GetCloudSaveAfterSignIn() {
    ShowBackToBase(false);
    // The Ref is tested when the answer arrives, so an answer that comes after this component is
    // gone is dropped.
    engine::Ref<CloudSaveFlow> self(this);
    Api::API_Handler::GetSave([self](const Api::ValueOrError<Api::GetSaveResult>& answer) {
        if (self) self->OnCloudSave(answer);
    });
}

void CloudSaveFlow::OnCloudSave(const Api::ValueOrError<Api::GetSaveResult>& answer) {
    switch (Decide(answer)) {
        case Choice::AskToFetchAgain:
            engine::Debug::Log("Error getting cloud save");
            HideViews();
            Ask(
                "download_save_error_option", [this] { GetCloudSaveAfterSignIn(); }, [this] { BackToStart(); });
            return;
        case Choice::UseLocalSave:
            engine::Debug::Log("No cloud save received, will try to upload local save");
            UseLocalSave();
            return;
        // Value is set in this case and the next, because Decide returns them only after its own
        // check of Value.
        case Choice::UseCloudSave: UseCloudSave(answer.Value->AsDictionary()); return;
        case Choice::AskWhichSave:
            HideViews();
            // The yes callback keeps its own copy of the save: answer is only a reference for the
            // length of this call, while the button is pressed later.
            Ask(
                "download_save_option", [this, save = answer.Value->AsDictionary()] { UseCloudSave(save); },
                [this] { UseLocalSave(); });
            return;
    }
}

void CloudSaveFlow::SendCloudSaveAfterSignUp() {
    if (SaveLoad::IsLocalSaveEmpty()) BackToStart();
    else UseLocalSave();
}

void CloudSaveFlow::UseLocalSave() {
    engine::Debug::Log("Overwriting cloud with local save");
    ShowSaveProgress([this](bool success) {
        if (success) {
            BackToStart();
            return;
        }
        engine::Debug::LogWarning("The local save was not uploaded; it stays on this device");
        HideViews();
        ShowBackToBase(false);
        // Yes runs the whole method again, so a retry starts a new SaveAll instead of waiting on
        // the failed one.
        Ask(
            "upload_save_error_option", [this] { UseLocalSave(); }, [this] { BackToStart(); });
    });
}

void CloudSaveFlow::UseCloudSave(const SaveLoad::CloudSave& save) {
    engine::Debug::Log("Loading cloud save");
    SaveLoad::LoadCloudSave(save);
    // Comes after the load, since the restarted game builds its managers from the saves. The game
    // manager goes at once, the scene loads one fixed step later.
    GameRestart::Run(*this, 0, engine::Time::fixedDeltaTime());
}

void CloudSaveFlow::SignOut() {
    ShowBackToBase(false);
    ShowSaveProgress([this](bool success) {
        if (success) {
            ForgetLocalSaves();
            return;
        }
        engine::Debug::LogWarning("The save was not uploaded; still signed in, nothing was deleted");
        Ask(
            "upload_save_error_option", [this] { SignOut(); }, [this] { BackToStart(); });
    });
}

void CloudSaveFlow::ForgetLocalSaves() {
    if (auto* rooms = Managers::MultiPlayerManager::instance.Get(); rooms && rooms->IsInRoom()) rooms->LeaveRoom();
    // Has to happen before Run at the end, which destroys the game manager this inventory is
    // reached through.
    if (auto* game = Managers::GameManager::instance.Get())
        if (auto* inventory = game->GetinventoryManager()) inventory->SetInventorySize(kFreshInventorySize);
    // Deleting comes before initializing, so that nothing set up for the fresh start is deleted
    // again.
    SaveLoad::DeleteAllFiles();
    SaveLoad::InitializeAllSaves();
    Api::API_Handler::SignOut();
    Api::API_Handler::DeletedData();
    GameRestart::Run(*this, 0, engine::Time::fixedDeltaTime());
}

void CloudSaveFlow::ShowSaveProgress(std::function<void(bool)> done) {
    // The upload starts here; the window only receives the returned progress object, polls it and
    // passes the result to done.
    auto progress = SaveLoad::SaveAll(true);
    HideViews();
    ShowBackToBase(false);
    if (!saveProgressWindow) {
        engine::Debug::LogError("CloudSaveFlow has no save progress window");
        return;
    }
    saveProgressWindow->SetupWindow("sending_save_progress", std::move(progress), std::move(done));
}

void CloudSaveFlow::Ask(std::string_view key, std::function<void()> yes, std::function<void()> no) {
    if (!messageWindow) {
        engine::Debug::LogError("CloudSaveFlow has no message window");
        return;
    }
    messageWindow->Show(key, std::move(yes), std::move(no));
}

// The way out when the game is not restarted: brings back the button that earlier steps hid, then
// lets the owning window show its start view.
void CloudSaveFlow::BackToStart() {
    ShowBackToBase(true);
    returnToStart.Invoke();
}

void CloudSaveFlow::HideViews() { hideViews.Invoke(); }

void CloudSaveFlow::ShowBackToBase(bool show) {
    if (backToBase) backToBase->SetActive(show);
}

}  // namespace UI
