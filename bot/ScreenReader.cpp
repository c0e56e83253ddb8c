#include "bot/ScreenReader.h"

#include "engine/camera/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace bot {
namespace {

// A group fades a window out before it closes; below this nothing readable is left.
constexpr float kReadableAlpha = 0.2f;

}  // namespace

bool ScreenReader::Visible(const engine::GameObject& object) {
    return object.activeInHierarchy() && engine::CanvasGroup::EffectOn(object).alpha >= kReadableAlpha;
}

std::vector<std::string> ScreenReader::Texts() const {
    std::vector<std::string> texts;
    for (const engine::Text* text : world_.FindObjectsOfType<engine::Text>())
        if (text->enabled() && !text->text.empty() && text->color.a > 0 && Visible(text->gameObject()))
            texts.push_back(text->text);
    return texts;
}

bool ScreenReader::Shows(std::string_view wanted) const {
    for (const std::string& text : Texts())
        if (text == wanted) return true;
    return false;
}

bool ScreenReader::ShowsSome(std::string_view words) const {
    for (const std::string& text : Texts())
        if (text.find(words) != std::string::npos) return true;
    return false;
}

const engine::GameObject* ScreenReader::Robot() const { return world_.FindWithTag("Player"); }

std::optional<engine::Vector3> ScreenReader::SeenAt(std::string_view name) const {
    const engine::GameObject* object = world_.Find(name);
    const engine::Camera* camera = engine::Camera::MainOf(world_);
    if (!object || !camera) return std::nullopt;
    const engine::Vector3 at = object->transform().position();
    const engine::Vector3 viewport = camera->WorldToViewportPoint(at);
    const bool inView = viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
    if (!inView) return std::nullopt;
    return at;
}

}  // namespace bot
