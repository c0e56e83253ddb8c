#pragma once
// The show and hide animation of the Window beside it: a slide of 500 units from one of four
// sides, a pop-up of its first child's scale, or a fade, always with a fade of the window's
// group that runs twice as fast as the movement (fully opaque, or clear, at half the duration).
//
//   type        duration  moves            in                       out (Reverse / Next)
//   SlideDown   0.5 s     position, up     +500 (1-t)^3             +500 (1-(1-t)^3) / -500 (...)
//   SlideUp     0.5 s     position, up     -500 (1-t)^3             -500 (...)       / +500 (...)
//   SlideLeft   0.5 s     position, right  +500 (1-t)^3             +500 (...)       / -500 (...)
//   SlideRight  0.5 s     position, right  -500 (1-t)^3             -500 (...)       / +500 (...)
//   Popup       0.25 s    child's scale    0.5 -> 1.1 at t=0.5 -> 1 1 -> 0.5
//   Fade        0.25 s    nothing          the group only           the group only
//
// The curves are Hermite splines (AnimationCurve) of those keys, evaluated at t = time since the
// animation started / duration, once per frame. Starting either animation stops the other.
#include "engine/anim/AnimationCurve.h"
#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Callbacks.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/TweenProperty.h"
#include "ui/UiTweenHideType.h"
#include "ui/UiTweenType.h"

namespace UI {

class Window;

class UITween_Window : public engine::Behaviour {
public:
    static constexpr float kSlideDistance = 500;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kPopupSeconds = 0.25f;

    UiTweenType tweenType = UiTweenType::SlideDown;
    UiTweenHideType hideType = UiTweenHideType::Reverse;
    bool animateOnlyFirstChild = false;
    bool showEvents = false;  // carried for the scene data; nothing reads it
    engine::Callbacks OnShowStart, OnShowFinished, OnHideStart, OnHideFinished;
    MARVOLT_FIELDS(UITween_Window, tweenType, hideType, animateOnlyFirstChild, showEvents, OnShowStart, OnShowFinished,
                   OnHideStart, OnHideFinished)

    // Chosen by tweenType and hideType (SetCurve).
    TweenProperty tweenProperty = TweenProperty::Position;
    engine::AnimationCurve curveIn, curveOut;
    float duration = 1;
    engine::Vector2 axis{0, 1};
    engine::Vector2 origPos{0, 0};
    engine::Vector2 origSize{0, 0};

    void Awake() override;

    void PlayTweenIn();
    void PlayTweenOut();
    void SetCurve();
    void ResetCurve() { SetCurve(); }
    void EditorShow();
    void EditorHide();

    // The rectangle that moves: the object's own, or its first child's with animateOnlyFirstChild.
    engine::RectTransform* rect() const { return rect_.Get(); }

private:
    engine::Routine TweenIn();
    engine::Routine TweenOut();
    // Sets the group's alpha and the pose of the animation at its curve value.
    void Pose(float alpha, float curveValue);
    void SetAlpha(float alpha);
    void SetInteractive(bool interactive);
    engine::Transform* ScaledChild() const;
    void RestoreSize();

    engine::Ref<Window> m_window;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rect_;
};

}  // namespace UI
