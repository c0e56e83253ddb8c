#pragma once
// Fits the canvas on its object to the screen's shape, once, at creation: on a screen longer
// than 1.6 times its width (a tall phone) the canvas matches the height, otherwise the width.
#include "engine/runtime/Behaviour.h"

namespace UI {

class CanvasAutoScaler : public engine::Behaviour {
public:
    static constexpr float kLongScreenRatio = 1.6f;

    void Awake() override;
};

}  // namespace UI
