#pragma once
// Base of every screen-space window (mission list, store, question windows, lobby, settings,
// message boxes): a component on a canvas that shows and hides, at once or through the show and
// hide animation of the UITween_Window beside it.
//
// Shown: the canvas and its input receiver (GraphicRaycaster) are enabled and the group fader is
// at alpha 1, interactable and blocking. Hidden: all of these off. Show() on a window that is
// showing (or animating in) does nothing; Hide() always runs. A Show() during the hide animation
// or a Hide() during the show animation stops the running animation and starts the other.
//
// Subclasses that add their own Show or Hide call the base one to do the showing and hiding,
// and bring the base overloads into scope (`using Window::Show;`). The base plays no sound.
// The components beside the window are looked up on first use.
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace UI {

class UITween_Window;

class Window : public engine::Behaviour {
public:
    // The window fills its parent exactly.
    bool isRoot = false;
    // Showing and hiding use the animation when there is one.
    bool playTweenIn = true;
    bool playTweenOut = true;
    MARVOLT_FIELDS(Window, isRoot, playTweenIn, playTweenOut)

    void Awake() override;

    virtual void AfterAwake() {}
    // Animated when there is an animation and playTweenIn is set.
    virtual void Show();
    // The parameter is for subclasses; the base shows the window.
    virtual void Show(int parameter);
    // Called by the animation once the show animation has ended.
    virtual void FinishedTweenIn();
    // Animated when there is an animation and playTweenOut is set.
    virtual void Hide();

    // At once, without animation (also to switch the sub-panels of a window).
    void EditorShow();
    void EditorHide();

    bool IsCanvasEnabled();
    bool startedShowing() const { return startedShowing_; }
    bool IsRoot() const { return isRoot; }

    engine::Canvas* MyCanvas();
    engine::GraphicRaycaster* MyGraphicRaycaster();
    engine::CanvasGroup* MyCanvasGroup();
    UITween_Window* MyTween();
    bool HasCanvasGroup() { return MyCanvasGroup() != nullptr; }
    bool HasTween() { return MyTween() != nullptr; }
    engine::RectTransform* rect() const { return rect_.Get(); }

private:
    void StretchOverParent();

    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::GraphicRaycaster> m_graphicRaycaster;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<UITween_Window> tween;
    engine::Ref<engine::RectTransform> rect_;
    bool startedShowing_ = false;
};

}  // namespace UI
