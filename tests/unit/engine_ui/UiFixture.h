#pragma once
// A world with an EventSystem and helpers that build UI objects in canvas pixels measured from
// the lower-left corner of the parent (anchors and pivot at the lower-left), so that a test
// reads as the layout it draws. The canvas scales 1:1 on the default 1920 x 1080 screen.
#include <string>

#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui_test {

struct UiFixture {
    engine::World world;
    engine::EventSystem events{world};

    engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject* o = world.CreateGameObject(name);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return o;
    }

    // A rectangle with an image, placed at (x, y) inside its parent, w x h.
    engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, float x, float y, float w, float h) {
        engine::GameObject* o = world.CreateGameObject(name, &parent->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        o->AddComponent<engine::Image>();
        return o;
    }

    // A button with a label child that covers it (as authored buttons have).
    engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, float x, float y, const std::string& label,
                               int* clicks = nullptr) {
        engine::GameObject* o = MakeBox(name, parent, x, y, 200, 80);
        auto* button = o->AddComponent<engine::Button>();
        engine::GameObject* text = world.CreateGameObject(name + "Label", &o->transform());
        text->AddComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        text->GetComponent<engine::RectTransform>()->sizeDelta = {0, 0};
        text->AddComponent<engine::Text>()->text = label;
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    engine::PointerEvent At(engine::PointerPhase phase, engine::Vector2 position, int pointer = 0) {
        engine::PointerEvent e;
        e.pointerId = pointer;
        e.phase = phase;
        e.position = position;
        return e;
    }
    void Tap(engine::Vector2 position, int pointer = 0) {
        events.Pointer(At(engine::PointerPhase::Down, position, pointer));
        events.Pointer(At(engine::PointerPhase::Up, position, pointer));
    }
    std::string HitName(engine::Vector2 position) {
        engine::Graphic* g = events.RaycastGraphic(position);
        return g ? g->gameObject().name : "";
    }
};

}  // namespace ui_test
