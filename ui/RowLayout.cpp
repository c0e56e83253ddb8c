/*
 * Places cells in a row centred on zero by summing their widths first and then walking from the
 * right edge to the left.
 */
#include "ui/RowLayout.h"

#include "engine/ui/RectTransform.h"

namespace UI {

void RowLayout::RightToLeft(const std::vector<engine::GameObject*>& cells, float gap) {
    float total = 0;
    for (engine::GameObject* cell : cells)
        if (auto* rect = cell->GetComponent<engine::RectTransform>()) total += rect->sizeDelta.x + gap;
    // The sum has one gap too many, removed here. Widths 100 and 60 with gap 10 give total 180 and
    // right 85; the centres land at 35 and -55, so the row spans 85 to -85.
    float right = (total - gap) / 2;
    for (engine::GameObject* cell : cells) {
        auto* rect = cell->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        rect->anchoredPosition = {right - rect->sizeDelta.x / 2, 0};
        right -= rect->sizeDelta.x + gap;
    }
}

}  // namespace UI
