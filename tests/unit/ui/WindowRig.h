#pragma once
// A world with a screen canvas and helpers that build windows the way the scene files do: the
// window's canvas, input receiver, group fader and rectangle, its Window (or subclass), and
// optionally its animation with a first child to scale; every field is set before Awake runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Frames.h"
#include "ui/UITween_Window.h"
#include "ui/Window.h"

namespace ui_test {

struct WindowRig {
    engine::World world;
    engine::EventSystem events{world};
    engine::LogCapture log;
    engine::GameObject* screen = MakeScreen();

    WindowRig() { engine::Debug::SetEchoToStderr(false); }

    engine::GameObject* MakeScreen() {
        engine::GameObject* o = world.CreateGameObject("Screen");
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>();
        return o;
    }

    // A window of type W at (x, y) of 800 x 600, hidden as authored (canvas off, group clear).
    // `setup` runs before Awake, for the fields a scene file would set.
    template <typename W = UI::Window>
    W* MakeWindow(const std::string& name, std::function<void(engine::GameObject&, W&)> setup = nullptr,
                  engine::Vector2 position = {0, 0}) {
        world.BeginBatch();
        engine::GameObject* o = world.CreateGameObject(name, &screen->transform());
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = {800, 600};
        o->AddComponent<engine::Canvas>()->SetEnabled(false);
        o->AddComponent<engine::GraphicRaycaster>()->SetEnabled(false);
        auto* group = o->AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
        W* window = o->AddComponent<W>();
        if (setup) setup(*o, *window);
        world.EndBatch();
        return window;
    }

    // The same with its animation, and a panel child for the pop-up scale.
    template <typename W = UI::Window>
    W* MakeAnimatedWindow(const std::string& name, UI::UiTweenType type,
                          UI::UiTweenHideType hide = UI::UiTweenHideType::Reverse, engine::Vector2 position = {0, 0}) {
        return MakeWindow<W>(
            name,
            [&](engine::GameObject& o, W&) {
                auto* tween = o.AddComponent<UI::UITween_Window>();
                tween->tweenType = type;
                tween->hideType = hide;
                engine::GameObject* panel = world.CreateGameObject("Panel", &o.transform());
                panel->AddComponent<engine::RectTransform>()->sizeDelta = {700, 500};
                panel->AddComponent<engine::Image>();
            },
            position);
    }

    void Frames(int n) { testing_support::StepFrames(world, n); }
};

inline engine::Vector2 PositionOf(UI::Window& window) { return window.rect()->anchoredPosition; }
inline float AlphaOf(UI::Window& window) { return window.MyCanvasGroup()->alpha; }

// Shown: canvas, input and group all on; hidden: all off.
inline void ExpectShown(UI::Window& w, bool shown) {
    EXPECT_EQ(w.IsCanvasEnabled(), shown);
    EXPECT_EQ(w.MyGraphicRaycaster()->enabled(), shown);
    EXPECT_FLOAT_EQ(w.MyCanvasGroup()->alpha, shown ? 1.0f : 0.0f);
    EXPECT_EQ(w.MyCanvasGroup()->interactable, shown);
    EXPECT_EQ(w.MyCanvasGroup()->blocksRaycasts, shown);
}

}  // namespace ui_test
