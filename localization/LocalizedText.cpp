/*
 * Keeps a text label showing the entry of its key. While enabled it refills on OnLanguageChange;
 * Start also polls until a table is ready, which covers a load whose event came before this label
 * listened.
 */
#include "localization/LocalizedText.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"

MARVOLT_COMPONENT(Localization::LocalizedText)
MARVOLT_METHODS(Localization::LocalizedText, PopulateText)

namespace Localization {
namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void LocalizedText::OnEnable() {
    Managers::LocalizationManager::OnLanguageChange.AddListener(this, [this] { PopulateText(); });
}

// The listener captures this object, so it has to be removed before the object goes away.
void LocalizedText::OnDisable() { Managers::LocalizationManager::OnLanguageChange.RemoveListener(this); }

void LocalizedText::Start() {
    FindLabel();
    StartRoutine(WaitForTable());
}

engine::Text* LocalizedText::FindLabel() {
    if (!text_) text_ = GetComponent<engine::Text>();
    return text_.Get();
}

engine::Routine LocalizedText::WaitForTable() {
    // The first wait happens even when the table is ready, so this fill never runs within Start
    // itself.
    co_await engine::Wait(kReadyPollSeconds);
    for (;;) {
        auto* manager = Managers::LocalizationManager::instance.Get();
        if (manager && manager->GetIsReady()) break;
        co_await engine::Wait(kReadyPollSeconds);
    }
    if (!IsBlank(key)) PopulateText();
}

void LocalizedText::PopulateText() {
    engine::Text* label = FindLabel();
    auto* manager = Managers::LocalizationManager::instance.Get();
    if (!label || !manager) return;
    // The label's current text is the default, so a key the table lacks leaves it as it was.
    label->text = manager->GetLocalizedTextValue(key, label->text);
    if (isAligned)
        label->alignment = manager->IsRTL() ? engine::Text::Alignment::MiddleRight : engine::Text::Alignment::MiddleLeft;
}

void LocalizedText::SetText(std::string_view otherText) {
    if (engine::Text* label = FindLabel()) label->text = std::string(otherText);
}

}  // namespace Localization
