/*
 * Fills and shows one of two reward layouts, chosen by isMajor, and plays a cue. Only the chosen
 * layout's texts are written; the other's keep their old content.
 */
#include "ui/PopupWindow.h"

#include "audio/AudioManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"

MARVOLT_COMPONENT(UI::PopupWindow)

namespace UI {

void PopupWindow::SetupAndShow(bool isMajor, std::string_view _titleKey, std::string_view _subtitle) {
    // Both panels are set on each call, so the window can switch layouts between two rewards.
    if (mainPanel) mainPanel->SetActive(isMajor);
    if (secondaryPanel) secondaryPanel->SetActive(!isMajor);
    if (isMajor) {
        if (titleText)
            if (auto* texts = Managers::LocalizationManager::instance.Get())
                titleText->text = texts->GetLocalizedTextValue(_titleKey, "");
        if (subtitleText) subtitleText->text = std::string(_subtitle);
    } else if (subtitleText2) {
        subtitleText2->text = std::string(_subtitle);
    }
    Managers::AudioManager::PlayCue(Managers::SFXType::MissionComplete);
    Show();
}

}  // namespace UI
