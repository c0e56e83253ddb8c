/*
 * Each enabling starts one endless coroutine that ramps the image's alpha by frame time, so the
 * pace does not depend on the frame rate. Because disabling stops it, the next enabling begins
 * again from kLowest.
 */
#include "gameplay/AlertFlash.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Time.h"

MARVOLT_COMPONENT(Gameplay::AlertFlash)

namespace Gameplay {

void AlertFlash::OnEnable() { StartRoutine(Pulse()); }

void AlertFlash::SetOpacity(float alpha) {
    // Without an image the pulse keeps running and changes nothing.
    if (flash) flash->color.a = alpha;
}

engine::Routine AlertFlash::Pulse() {
    for (;;) {
        float alpha = kLowest;
        while (alpha < 1) {
            SetOpacity(alpha);
            alpha += kRisePerSecond * engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        co_await engine::Wait(kHoldSeconds);
        alpha = 1;
        while (alpha > kLowest) {
            SetOpacity(alpha);
            alpha -= kFallPerSecond * engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        co_await engine::Wait(kHoldSeconds);
    }
}

}  // namespace Gameplay
