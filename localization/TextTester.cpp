/*
 * Copies the values of the text table into a list shortly after the first frame, then moves an
 * index through that copy on key presses and redraws the label. LateUpdate ignores the keys while
 * the list is empty, which covers the wait before the copy.
 */
#include "localization/TextTester.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"

MARVOLT_COMPONENT(Localization::TextTester)

namespace Localization {

void TextTester::Start() {
    // A label assigned in the authored data wins; the object's own label is the fallback.
    if (!myTextMesh) myTextMesh = GetComponent<engine::Text>();
    StartRoutine(CopyTable());
}

engine::Routine TextTester::CopyTable() {
    co_await engine::Wait(kStartDelaySeconds);
    localizedText.clear();
    if (auto* manager = Managers::LocalizationManager::instance.Get())
        for (const auto& item : manager->LocalizedText()) localizedText.push_back(item.value);
    counter = 0;
    if (myTextMesh && !localizedText.empty()) myTextMesh->text = localizedText.front();
}

void TextTester::LateUpdate() {
    if (localizedText.empty()) return;
    // Both bounds are checked before the index moves, so ShowCounter can index without a check:
    // with 3 values the counter stops at 2.
    if (engine::Input::GetKeyDown("down") && counter + 1 < int(localizedText.size())) {
        ++counter;
        ShowCounter();
    } else if (engine::Input::GetKeyDown("up") && counter > 0) {
        --counter;
        ShowCounter();
    }
}

void TextTester::ShowCounter() {
    if (myTextMesh) myTextMesh->text = std::to_string(counter) + ": " + localizedText[size_t(counter)];
}

}  // namespace Localization
