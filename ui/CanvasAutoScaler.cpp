/*
 * Chooses in Awake whether the canvas scales by width or height.
 */
#include "ui/CanvasAutoScaler.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

MARVOLT_COMPONENT(UI::CanvasAutoScaler)

namespace UI {

void CanvasAutoScaler::Awake() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    const float longer = float(std::max(engine::Screen::width(), engine::Screen::height()));
    // At least 1, so the division below never meets zero.
    const float shorter = float(std::max(1, std::min(engine::Screen::width(), engine::Screen::height())));
    // 1920x1080 gives 1.78, so height; 1024x768 gives 1.33, so width.
    canvas->matchWidthOrHeight = longer / shorter > kLongScreenRatio ? 1.0f : 0.0f;
}

}  // namespace UI
