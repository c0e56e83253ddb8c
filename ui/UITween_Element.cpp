/*
 * Animates a UI element by evaluating curves at each fixed step and writing the result to its
 * size, scale, rotation or position. Awake must come before OnEnable, because it finds the rect
 * and builds the curves that the routines read. OnEnable then starts PlayOnce, which moves only
 * SizeUp, or PlayLoop, which serves the other types.
 */
#include "ui/UITween_Element.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

MARVOLT_COMPONENT(UI::UITween_Element)

namespace UI {
namespace {

using engine::AnimationCurve;
using engine::CurveWrapMode;
using engine::Keyframe;

// Time outside the keys wraps round: with keys from 0 to 2, time 2.5 reads the value at 0.5.
void Repeat(AnimationCurve& curve) {
    curve.preWrapMode = CurveWrapMode::Loop;
    curve.postWrapMode = CurveWrapMode::Loop;
}

}  // namespace

void UITween_Element::Awake() {
    rect_ = GetComponent<engine::RectTransform>();
    if (rect_) {
        origPos = rect_->anchoredPosition;
        origSize = rect_->sizeDelta;
    }
    origScale = transform().localScale();
    BuildCurve();
}

// For Shake, SizeUp and Hover the duration, curve and axis from the scene are overwritten here;
// strength stays as authored.
void UITween_Element::BuildCurve() {
    switch (tweenType) {
        case UiElementTweenType::Shake:
            duration = 0.5f;
            // The swing lies between 0.15 and 0.7. The last key only sets the period, so a looped
            // shake rests until 2 s.
            curve = AnimationCurve({Keyframe(0, 0), Keyframe(0.15f, 0), Keyframe(0.25f, 0.5f), Keyframe(0.4f, -0.25f),
                                    Keyframe(0.5f, 0.05f), Keyframe(0.7f, 0), Keyframe(1, 0), Keyframe(2, 0)});
            axis = {0, 0, 1};
            break;
        case UiElementTweenType::SizeUp:
            duration = 0.5f;
            curve = AnimationCurve({Keyframe(0, 0), Keyframe(1, 1)});
            axis = {0, 1, 0};
            break;
        case UiElementTweenType::Hover:
            duration = 0.5f;
            // Starts and ends at -1, so the loop joins without a jump.
            curve = AnimationCurve({Keyframe(0, -1), Keyframe(1, 1), Keyframe(2, -1)});
            axis = {0, 1, 0};
            break;
        case UiElementTweenType::Rotate:
        case UiElementTweenType::Popup:
        case UiElementTweenType::Fly:
            break;  // from the scene data
    }
}

void UITween_Element::OnEnable() {
    switch (repeatType) {
        case RepeatType::Once:
            StartRoutine(PlayOnce());
            break;
        case RepeatType::Loop:
            // PlayLoop never winds its clock back; the repetition comes from these wrap modes.
            Repeat(curve);
            Repeat(curveX);
            Repeat(curveY);
            StartRoutine(PlayLoop());
            break;
        case RepeatType::LoopLimited:
            break;
    }
}

// Each enabling starts a new routine, so the old one must end or two would write to the same
// element.
void UITween_Element::OnDisable() { StopAllRoutines(); }

engine::Routine UITween_Element::PlayOnce() {
    // A duration of 0 skips the loop, so the division is never by zero.
    for (double elapsed = 0; elapsed < duration; elapsed += engine::Time::fixedDeltaTime()) {
        const float t = float(elapsed / duration);
        // Only the height grows: with an original height of 200 and a curve value of 0.5 it is
        // 100.
        if (tweenType == UiElementTweenType::SizeUp && rect_)
            rect_->sizeDelta = {origSize.x, axis.y * curve.Evaluate(t) * origSize.y};
        co_await engine::NextFixedStep();
    }
}

engine::Routine UITween_Element::PopUp() {
    for (double elapsed = 0; elapsed < duration; elapsed += engine::Time::fixedDeltaTime()) {
        const float scale = curvePopUp.Evaluate(float(elapsed / duration));
        transform().SetLocalScale({scale, scale, 1});
        co_await engine::NextFixedStep();
    }
}

engine::Routine UITween_Element::PlayLoop() {
    if (tweenType == UiElementTweenType::SizeUp) co_return;
    if (tweenType == UiElementTweenType::Shake) {
        // A pop-up curve that does not start above 0 is skipped; the start delay is waited either
        // way.
        if (curvePopUp.Evaluate(0) > 0) co_await PopUp();
        co_await engine::Wait(kShakeStartDelay);
    }
    // Clocks in double, so that a long-running loop keeps its period exactly.
    double clock = 0;
    for (;;) {
        // Here s is in seconds and f in durations: with a duration of 4, clock 2 gives s = 2 and f
        // = 0.5. Only Fly reads f, so duration does not change the pace of the others.
        const float s = float(clock);
        const float f = float(clock / duration);
        const float step = engine::Time::fixedDeltaTime();
        switch (tweenType) {
            case UiElementTweenType::Shake:
                transform().SetLocalRotation(engine::Quaternion::Euler(axis * (curve.Evaluate(s) * strength)));
                break;
            case UiElementTweenType::Rotate:
                // Adds to the current rotation, where the other cases write a value outright:
                // strength 90 and a step of 0.02 add 1.8.
                transform().SetLocalRotation(transform().localRotation() *
                                             engine::Quaternion::Euler(0, 0, strength * step));
                break;
            case UiElementTweenType::Popup: {
                const float scale = curve.Evaluate(s);
                transform().SetLocalScale({scale, scale, 1});
                break;
            }
            case UiElementTweenType::Hover:
                if (rect_) rect_->anchoredPosition = {axis.x * curve.Evaluate(s) * strength, axis.y * curve.Evaluate(s) * strength};
                break;
            case UiElementTweenType::Fly:
                if (rect_) rect_->anchoredPosition = {curveX.Evaluate(f) * strength, curveY.Evaluate(f) * strength};
                break;
            case UiElementTweenType::SizeUp:
                break;
        }
        clock += step;
        co_await engine::NextFixedStep();
    }
}

}  // namespace UI
