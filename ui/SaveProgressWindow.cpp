/*
 * Polls a shared upload progress on each update and reports its result once. SetupWindow stores
 * the progress and the callback; Update waits while the state is Ongoing, then closes the window
 * and passes true only for Success.
 */
#include "ui/SaveProgressWindow.h"

#include "engine/data/ComponentRegistry.h"
#include "localization/LocalizationManager.h"

MARVOLT_COMPONENT(UI::SaveProgressWindow)

namespace UI {

void SaveProgressWindow::SetupWindow(std::string_view message, std::shared_ptr<Managers::CloudSaveProgress> cloudSaveProgress,
                                     DoneCallback done) {
    if (messageText)
        if (auto* texts = Managers::LocalizationManager::instance.Get())
            messageText->text = texts->GetLocalizedTextValue(message, "");
    progress = std::move(cloudSaveProgress);
    onDone = std::move(done);
    Show();
}

void SaveProgressWindow::Update() {
    if (!progress) return;
    const Managers::ProgressState state = progress->GetProgress();
    if (state == Managers::ProgressState::Ongoing) return;
    // Taken out first: the callback may set the window up again.
    DoneCallback done = std::move(onDone);
    onDone = nullptr;
    // Hidden before the callback runs, so that a retry which shows this window again is not closed
    // afterwards.
    Hide();
    if (done) done(state == Managers::ProgressState::Success);
}

void SaveProgressWindow::Hide() {
    // Without a progress Update returns at once, so hiding the window also ends the polling.
    progress.reset();
    Window::Hide();
}

}  // namespace UI
