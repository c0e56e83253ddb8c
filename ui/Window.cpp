/*
 * Switches a window's canvas, raycaster and group fader together, either at once or by handing
 * over to the tween beside it. Show and Hide choose the path; EditorShow and EditorHide are the
 * immediate one. startedShowing_ is set as soon as showing begins and cleared as soon as hiding
 * begins, so it tells the intended state while the canvas may still be on for the hide animation.
 */
#include "ui/Window.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/UITween_Window.h"

MARVOLT_COMPONENT(UI::Window)
MARVOLT_METHODS(UI::Window, Show, Hide, EditorShow, EditorHide)

namespace UI {
namespace {

template <typename T>
T* Lazy(engine::Ref<T>& field, const engine::Component& owner) {
    // Looks again on each call until a component is found, so one added later is still picked up.
    if (!field) field = owner.GetComponent<T>();
    return field.Get();
}

}  // namespace

void Window::Awake() {
    rect_ = GetComponent<engine::RectTransform>();
    if (isRoot && rect_) {
        // Position and size are kept across the scale reset, then StretchOverParent sets both
        // offsets to 0.
        const engine::Vector2 position = rect_->anchoredPosition;
        const engine::Vector2 size = rect_->sizeDelta;
        transform().SetLocalScale({1, 1, 1});
        rect_->anchoredPosition = position;
        rect_->sizeDelta = size;
        StretchOverParent();
    }
    AfterAwake();
}

void Window::StretchOverParent() {
    if (!rect_) return;
    rect_->SetOffsetMin({0, 0});
    rect_->SetOffsetMax({0, 0});
}

engine::Canvas* Window::MyCanvas() { return Lazy(m_canvas, *this); }
engine::GraphicRaycaster* Window::MyGraphicRaycaster() { return Lazy(m_graphicRaycaster, *this); }
engine::CanvasGroup* Window::MyCanvasGroup() { return Lazy(m_canvasGroup, *this); }
UITween_Window* Window::MyTween() { return Lazy(tween, *this); }

void Window::Show() {
    if (startedShowing_) return;
    // Set before the animation starts, so a second Show during it returns above.
    startedShowing_ = true;
    if (isRoot && rect_) {
        rect_->anchoredPosition = {0, 0};
        StretchOverParent();
    }
    if (HasTween() && playTweenIn)
        MyTween()->PlayTweenIn();
    else
        EditorShow();
}

void Window::Show(int) { Show(); }

void Window::FinishedTweenIn() {
    if (!isRoot) return;
    rect_ = GetComponent<engine::RectTransform>();
    // The animation may have moved the rectangle, so the root window is stretched again.
    StretchOverParent();
}

void Window::Hide() {
    startedShowing_ = false;
    if (!HasTween() || !playTweenOut)
        EditorHide();
    else
        MyTween()->PlayTweenOut();
}

void Window::EditorShow() {
    startedShowing_ = true;
    if (engine::Canvas* canvas = MyCanvas()) canvas->SetEnabled(true);
    if (engine::GraphicRaycaster* raycaster = MyGraphicRaycaster()) raycaster->SetEnabled(true);
    if (engine::CanvasGroup* group = MyCanvasGroup()) {
        group->alpha = 1;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

void Window::EditorHide() {
    startedShowing_ = false;
    if (engine::Canvas* canvas = MyCanvas()) canvas->SetEnabled(false);
    if (engine::GraphicRaycaster* raycaster = MyGraphicRaycaster()) raycaster->SetEnabled(false);
    if (engine::CanvasGroup* group = MyCanvasGroup()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

bool Window::IsCanvasEnabled() {
    // Still true during a hide animation, which turns the canvas off at its end.
    engine::Canvas* canvas = MyCanvas();
    return canvas && canvas->enabled();
}

}  // namespace UI
