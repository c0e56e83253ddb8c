#pragma once
// What happens to the saves around an account change, on the screen that holds the account tabs
// (the lobby's multiplayer window): after signing in, which save wins (the cloud's or this
// device's); after signing up, uploading this device's progress; before signing out, uploading
// it and only then wiping it. The sign-in and sign-up tabs find this component among their
// parents; the window that owns the views binds `hideViews` (hide every tab) and `returnToStart`
// (back to its start view) in the scene data.
//
// After signing in, the saves are compared (Decide):
//   - the cloud save could not be fetched: ask "download_save_error_option" (yes: fetch again,
//     no: back to the start view); nothing local is touched;
//   - the cloud save holds no progress: upload this device's save over it;
//   - only the cloud save holds progress: take it;
//   - both do: ask "download_save_option" (yes: take the cloud's, no: upload this device's).
// Taking the cloud save replaces every local save, then the game starts again from its first
// scene so that the managers are made from the new saves. Uploading (and signing out) shows the
// save progress window; a failed or timed-out upload asks "upload_save_error_option" (yes: try
// again, no: back to the start view) and keeps every local save as it was. Signing out wipes
// the local saves only after the upload succeeded.
#include <functional>
#include <memory>
#include <string_view>

#include "api/GetSaveResult.h"
#include "api/ValueOrError.h"
#include "core/SaveLoad.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Callbacks.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace UI {

class MessageWindow;
class SaveProgressWindow;

class CloudSaveFlow : public engine::Behaviour {
public:
    enum class Choice { AskToFetchAgain, UseLocalSave, UseCloudSave, AskWhichSave };

    engine::Ref<MessageWindow> messageWindow;
    engine::Ref<SaveProgressWindow> saveProgressWindow;
    // The back-to-base button, hidden while a save is on its way.
    engine::Ref<engine::GameObject> backToBase;
    engine::Callbacks hideViews;
    engine::Callbacks returnToStart;
    MARVOLT_FIELDS(CloudSaveFlow, messageWindow, saveProgressWindow, backToBase, hideViews, returnToStart)

    // The decision after signing in, from the answer to the cloud-save fetch and the local saves.
    static Choice Decide(const Api::ValueOrError<Api::GetSaveResult>& answer);

    void GetCloudSaveAfterSignIn();
    void SendCloudSaveAfterSignUp();
    void UseLocalSave();
    void UseCloudSave(const Managers::SaveLoad::CloudSave& save);
    // Uploads everything, then (only on success) wipes the local saves, tells the service and
    // starts the game again signed out.
    void SignOut();

private:
    void OnCloudSave(const Api::ValueOrError<Api::GetSaveResult>& answer);
    void ShowSaveProgress(std::function<void(bool)> done);
    void ForgetLocalSaves();
    void BackToStart();
    void HideViews();
    void ShowBackToBase(bool show);
    void Ask(std::string_view key, std::function<void()> yes, std::function<void()> no);
};

}  // namespace UI
