/*
 * Runs a window's show and hide animations as routines that pose the window once per frame.
 * SetCurve turns tweenType and hideType into a duration, an axis, the property to move and two
 * curves; Awake calls it after finding the components, since it needs both the window and the
 * rectangle. TweenIn and TweenOut then read those values through Pose, and their last steps set
 * the resting state directly. Starting one routine stops the other, so the code after a stopped
 * loop, with its Finished callbacks, does not run.
 */
#include "ui/UITween_Window.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/Window.h"

MARVOLT_COMPONENT(UI::UITween_Window)
MARVOLT_METHODS(UI::UITween_Window, PlayTweenIn, PlayTweenOut, SetCurve, ResetCurve, EditorShow, EditorHide)

namespace UI {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// From sign * 500 to 0, leaving with slope -3 * sign * 500: sign * 500 (1 - t)^3.
AnimationCurve SlideIn(float sign) {
    // With sign 1 the offset at t = 0.5 is 500 * 0.125 = 62.5, so the window covers 437.5 units in
    // the first half and eases to rest.
    const float d = UITween_Window::kSlideDistance;
    return AnimationCurve({Keyframe(0, sign * d, -3 * sign * d, -3 * sign * d), Keyframe(1, 0)});
}

// From 0 to sign * 500, leaving with slope 3 * sign * 500: sign * 500 (1 - (1 - t)^3).
AnimationCurve SlideOut(float sign) {
    const float d = UITween_Window::kSlideDistance;
    return AnimationCurve({Keyframe(0, 0, 3 * sign * d, 3 * sign * d), Keyframe(1, sign * d)});
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void UITween_Window::Awake() {
    m_window = GetComponent<Window>();
    canvasGroup = GetComponent<engine::CanvasGroup>();
    rect_ = GetComponent<engine::RectTransform>();
    // The child replaces the window's own rectangle before origPos is read, so the resting
    // position belongs to whichever rectangle moves.
    if (animateOnlyFirstChild && transform().childCount() > 0)
        rect_ = transform().GetChild(0)->gameObject().GetComponent<engine::RectTransform>();
    if (rect_) origPos = rect_->anchoredPosition;
    SetCurve();
}

void UITween_Window::SetCurve() {
    const bool next = hideType == UiTweenHideType::Next;
    switch (tweenType) {
        case UiTweenType::SlideDown:
        case UiTweenType::SlideUp:
        case UiTweenType::SlideLeft:
        case UiTweenType::SlideRight: {
            const bool vertical = tweenType == UiTweenType::SlideDown || tweenType == UiTweenType::SlideUp;
            const float sign = tweenType == UiTweenType::SlideDown || tweenType == UiTweenType::SlideLeft ? 1.0f : -1.0f;
            duration = kSlideSeconds;
            tweenProperty = TweenProperty::Position;
            axis = vertical ? engine::Vector2{0, 1} : engine::Vector2{1, 0};
            curveIn = SlideIn(sign);
            // With Next the sign flips: a SlideDown window enters from +500 and leaves to -500;
            // with Reverse it goes back to +500.
            curveOut = SlideOut(next ? -sign : sign);
            break;
        }
        case UiTweenType::Popup:
            duration = kPopupSeconds;
            tweenProperty = TweenProperty::Scale;
            axis = {1, 1};
            curveIn = AnimationCurve({Keyframe(0, 0.5f), Keyframe(0.5f, 1.1f), Keyframe(1, 1)});
            curveOut = AnimationCurve({Keyframe(0, 1), Keyframe(1, 0.5f)});
            break;
        case UiTweenType::Fade:
            duration = kPopupSeconds;
            tweenProperty = TweenProperty::Scale;
            axis = {1, 1};
            // A constant 1 holds the child's x and y scale, leaving the alpha to carry the fade.
            curveIn = AnimationCurve({Keyframe(0, 1), Keyframe(1, 1)});
            curveOut = AnimationCurve({Keyframe(0, 1), Keyframe(1, 1)});
            break;
    }
    // A root window rests at (0, 0), whatever position Awake has read.
    if (m_window && m_window->IsRoot()) origPos = {0, 0};
    if (rect_) origSize = rect_->sizeDelta;
}

void UITween_Window::PlayTweenIn() {
    StopAllRoutines();
    StartRoutine(TweenIn());
}

void UITween_Window::PlayTweenOut() {
    StopAllRoutines();
    StartRoutine(TweenOut());
}

void UITween_Window::EditorShow() {
    if (m_window) m_window->EditorShow();
}

void UITween_Window::EditorHide() {
    if (m_window) m_window->EditorHide();
}

engine::Transform* UITween_Window::ScaledChild() const {
    return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

void UITween_Window::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void UITween_Window::SetInteractive(bool interactive) {
    if (!canvasGroup) return;
    canvasGroup->interactable = interactive;
    canvasGroup->blocksRaycasts = interactive;
}

void UITween_Window::RestoreSize() {
    if (rect_) rect_->sizeDelta = origSize;
}

// The scale applies to the first child while the position applies to rect_, so a window without
// children gets only the alpha in a scale animation.
void UITween_Window::Pose(float alpha, float curveValue) {
    SetAlpha(alpha);
    if (tweenProperty == TweenProperty::Position) {
        if (rect_) rect_->anchoredPosition = origPos + axis * curveValue;
    } else if (engine::Transform* child = ScaledChild()) {
        child->SetLocalScale({axis.x * curveValue, axis.y * curveValue, 0});
    }
}

engine::Routine UITween_Window::TweenIn() {
    OnShowStart.Invoke();
    if (m_window) {
        if (engine::Canvas* canvas = m_window->MyCanvas()) canvas->SetEnabled(true);
        if (engine::GraphicRaycaster* raycaster = m_window->MyGraphicRaycaster()) raycaster->SetEnabled(true);
    }
    if (canvasGroup) canvasGroup->interactable = false;
    // Time is summed in double so that n frames of 1/60 s reach exactly n/60 s.
    for (double elapsed = 0; elapsed < duration;) {
        // t stays below 1 inside the loop: at 1/60 s frames a 0.25 s pop-up is posed at t = 0,
        // 1/15 and so on to 14/15, so the end pose has to be set after it.
        const float t = float(elapsed / duration);
        Pose(Clamp01(2 * t), curveIn.Evaluate(t));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    SetAlpha(1);
    if (tweenProperty == TweenProperty::Position) {
        if (rect_) rect_->anchoredPosition = origPos;
    } else {
        if (engine::Transform* child = ScaledChild()) child->SetLocalScale({1, 1, 1});
        RestoreSize();
    }
    SetInteractive(true);
    // Before OnShowFinished, so its listeners find a root window already stretched over its
    // parent.
    if (m_window) m_window->FinishedTweenIn();
    OnShowFinished.Invoke();
}

engine::Routine UITween_Window::TweenOut() {
    OnHideStart.Invoke();
    // Input goes off first, while the canvas stays on until the loop ends, because it has to draw
    // the animation.
    if (m_window)
        if (engine::GraphicRaycaster* raycaster = m_window->MyGraphicRaycaster()) raycaster->SetEnabled(false);
    for (double elapsed = 0; elapsed < duration;) {
        const float t = float(elapsed / duration);
        Pose(Clamp01(1 - 2 * t), curveOut.Evaluate(t));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    SetAlpha(0);
    if (tweenProperty == TweenProperty::Position) {
        // The group is clear by now, so a window with a fader returns to its resting place unseen.
        if (rect_) rect_->anchoredPosition = origPos;
    } else {
        RestoreSize();  // the child keeps its last scale until the next show
    }
    SetInteractive(false);
    if (m_window)
        if (engine::Canvas* canvas = m_window->MyCanvas()) canvas->SetEnabled(false);
    OnHideFinished.Invoke();
}

}  // namespace UI
