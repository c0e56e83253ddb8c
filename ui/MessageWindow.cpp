/*
 * Shows a localized question and holds two callbacks until a button is pressed; Yes and No share
 * Answer and differ only in the callback they pass.
 */
#include "ui/MessageWindow.h"

#include "audio/AudioManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"

MARVOLT_COMPONENT(UI::MessageWindow)
MARVOLT_METHODS(UI::MessageWindow, Yes, No)

namespace UI {

void MessageWindow::Show(std::string_view msg) { Show(msg, nullptr, nullptr); }

void MessageWindow::Show(std::string_view msg, Action yes, Action no) {
    if (message)
        if (auto* texts = Managers::LocalizationManager::instance.Get()) message->text = texts->GetLocalizedTextValue(msg, "");
    // Both are replaced on each call, so an answer to an earlier question cannot run; an empty one
    // leaves its button just closing the window.
    yesAction = std::move(yes);
    noAction = std::move(no);
    Window::Show();
}

void MessageWindow::Yes() { Answer(yesAction); }
void MessageWindow::No() { Answer(noAction); }

void MessageWindow::Answer(Action& action) {
    Managers::AudioManager::PlayCue(Managers::SFXType::Click);
    // Taken out before it runs, so that a callback that asks again keeps its new answers.
    Action run = std::move(action);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    action = nullptr;
    if (run) run();
    Hide();
}

}  // namespace UI
