/*
 * Answers each question from the live scene and remembers nothing between calls, so an answer
 * holds only for the moment it was asked. Questions about texts pass through Drawn, which builds
 * on Visible; Shows and ShowsSome search the list that Texts makes, and TextsOn drops the objects
 * from what ShownTextsOn found. Questions about places pass through InView, which tests one point
 * against the main camera's picture.
 */
#include "bot/ScreenReader.h"

#include <algorithm>
#include <set>

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bot {
namespace {

// A group fades a window out before it closes; below this nothing readable is left.
constexpr float kReadableAlpha = 0.2f;
// A thing made during the game from its prefab carries the prefab's name with this after it.
constexpr std::string_view kCopySuffix = "(Clone)";

// For "Rock" this accepts "Rock" and "Rock(Clone)" (4 + 7 characters) but not "Rock2". The length
// is compared first, so the substr calls never start past the end of a shorter name.
bool IsNamed(const engine::GameObject& object, std::string_view name) {
    const std::string_view own = object.name;
    return own == name || (own.size() == name.size() + kCopySuffix.size() && own.substr(0, name.size()) == name &&
                           own.substr(name.size()) == kCopySuffix);
}

}  // namespace

bool ScreenReader::Visible(const engine::GameObject& object) {
    return object.activeInHierarchy() && engine::CanvasGroup::EffectOn(object).alpha >= kReadableAlpha;
}

namespace {

// The text's own colour hides it only at zero alpha, while the group's fade already hides it below
// kReadableAlpha.
bool Drawn(const engine::Text& text) {
    return text.enabled() && !text.text.empty() && text.color.a > 0 && ScreenReader::Visible(text.gameObject());
}

}  // namespace

std::vector<std::string> ScreenReader::Texts() const {
    std::vector<std::string> texts;
    for (const engine::Text* text : world_.FindObjectsOfType<engine::Text>())
        if (Drawn(*text)) texts.push_back(text->text);
    return texts;
}

std::vector<ScreenReader::ShownText> ScreenReader::ShownTextsOn(std::string_view name) const {
    std::vector<ShownText> texts;
    // The name must match exactly here; the copy suffix that IsNamed allows does not count. The
    // object pointers are borrowed from the world, so they are good only while those objects live.
    for (const engine::Text* text : world_.FindObjectsOfType<engine::Text>())
        if (text->gameObject().name == name && Drawn(*text)) texts.push_back({text->text, &text->gameObject()});
    return texts;
}

std::string ScreenReader::PictureIn(const engine::GameObject& part, std::string_view imageName) {
    const engine::Transform* child = part.transform().Find(imageName);
    // A missing child, a child without an Image, a disabled Image and a faded one all end in the
    // same empty answer.
    const engine::Image* image = child ? child->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!image || !image->enabled() || !Visible(image->gameObject())) return {};
    return image->sprite;
}

std::vector<std::string> ScreenReader::TextsOn(std::string_view name) const {
    std::vector<std::string> texts;
    for (ShownText& shown : ShownTextsOn(name)) texts.push_back(std::move(shown.text));
    return texts;
}

bool ScreenReader::Shows(std::string_view wanted) const {
    for (const std::string& text : Texts())
        if (text == wanted) return true;
    return false;
}

bool ScreenReader::ShowsSome(std::string_view words) const {
    // Empty words are found in every text, so they give true as soon as anything is drawn.
    for (const std::string& text : Texts())
        if (text.find(words) != std::string::npos) return true;
    return false;
}

const engine::GameObject* ScreenReader::Robot() const { return world_.FindWithTag("Player"); }

bool ScreenReader::InView(engine::Vector3 at) const {
    const engine::Camera* camera = engine::Camera::MainOf(world_);
    if (!camera) return false;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(at);
    // The z test is needed because a point behind the camera can still project to x and y within
    // 0..1.
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

std::optional<engine::Vector3> ScreenReader::SeenAt(std::string_view name) const {
    const engine::GameObject* object = world_.Find(name);
    // The copy is looked for only when no object has the plain name; a plain one out of view ends
    // the search with none.
    if (!object) object = world_.Find(std::string(name) + std::string(kCopySuffix));
    if (!object) return std::nullopt;
    const engine::Vector3 at = object->transform().position();
    if (!InView(at)) return std::nullopt;
    return at;
}

std::vector<engine::Vector3> ScreenReader::AllSeenAt(std::string_view name) const {
    // A set, because an object with several colliders would otherwise be listed once for each.
    std::set<const engine::GameObject*> objects;
    // Everything the robot can work with has a collider, so that is where the bot looks.
    for (const engine::Collider* collider : world_.FindObjectsOfType<engine::Collider>())
        if (IsNamed(collider->gameObject(), name)) objects.insert(&collider->gameObject());
    std::vector<engine::Vector3> seen;
    for (const engine::GameObject* object : objects) {
        const engine::Transform* heap = object->transform().Find("Object");
        // Only a heap that exists and is inactive rules the object out; things without such a
        // child pass.
        if (heap && !heap->gameObject().activeInHierarchy()) continue;
        const engine::Vector3 at = object->transform().position();
        if (InView(at)) seen.push_back(at);
    }
    // The set is ordered by address, so without a robot to measure from the places come in no
    // meaningful order.
    if (const engine::GameObject* robot = Robot()) {
        const engine::Vector3 from = robot->transform().position();
        std::sort(seen.begin(), seen.end(),
                  [from](engine::Vector3 a, engine::Vector3 b) { return (a - from).Magnitude() < (b - from).Magnitude(); });
    }
    return seen;
}

}  // namespace bot
