#pragma once
// A pulsing alert (the low-battery banner): while enabled, the image on the same object fades up
// from half to full opacity in a fifth of a second, holds 0.4 s, fades back down to half in half
// a second, holds 0.4 s, and again. Disabling stops it.
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

namespace Gameplay {

class AlertFlash : public engine::Behaviour {
public:
    MARVOLT_FIELDS(AlertFlash)

    static constexpr float kLowest = 0.5f;
    static constexpr float kRisePerSecond = 2.5f;
    static constexpr float kFallPerSecond = 1;
    static constexpr float kHoldSeconds = 0.4f;

    engine::Ref<engine::Image> flash;

    void Awake() override { flash = GetComponent<engine::Image>(); }
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine Pulse();
    void SetOpacity(float alpha);
};

}  // namespace Gameplay
