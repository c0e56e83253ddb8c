/*
 * Converts the label's text in place once; an object without a text label is skipped, and text set
 * later stays unconverted.
 */
#include "localization/NumberLocalizer.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeNumbers.h"

MARVOLT_COMPONENT(Localization::NumberLocalizer)

namespace Localization {

void NumberLocalizer::Start() {
    if (auto* label = GetComponent<engine::Text>()) label->text = LocalizeNumbers::LocalizeNumber(label->text);
}

}  // namespace Localization
