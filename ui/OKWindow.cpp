/*
 * Shows a localized message whose one button runs a stored callback; onOK is not cleared by the
 * press, so a later SetupMessage without a callback runs the earlier one again.
 */
#include "ui/OKWindow.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"

MARVOLT_COMPONENT(UI::OKWindow)
MARVOLT_METHODS(UI::OKWindow, OK)

namespace UI {

void OKWindow::SetupMessage(std::string_view message, Action ok) {
    if (messageText)
        if (auto* texts = Managers::LocalizationManager::instance.Get())
            messageText->text = texts->GetLocalizedTextValue(message, "");
    if (ok) onOK = std::move(ok);
    Show();
}

void OKWindow::OK() {
    if (onOK) {
        Action run = onOK;  // a copy: the callback may set up the window again
        run();
    }
    Hide();
}

}  // namespace UI
