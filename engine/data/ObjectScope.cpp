/*
 * Turns references to objects into paths of names such as "Ship/Gun[1]", and back into objects.
 * Write prefers a path from a root of the scope and falls back to an index into the list of
 * outside objects, if there is one; Read accepts both forms. Segment and FindAmong must count
 * siblings of the same name in the same order, or a path would lead to another object. A path
 * holds only as long as the names and sibling order along it do not change.
 */
#include "engine/data/ObjectScope.h"

#include <algorithm>
#include <charconv>

#include "engine/data/ReadContext.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

std::vector<GameObject*> ChildrenOf(const GameObject& object) {
    std::vector<GameObject*> out;
    for (Transform* child : object.transform().children()) out.push_back(&child->gameObject());
    return out;
}

// How object is named among its siblings: "Name", or "Name[k]" for the k-th later one of that name.
std::string Segment(const GameObject& object, const std::vector<GameObject*>& siblings) {
    int earlier = 0;
    for (const GameObject* sibling : siblings) {
        if (sibling == &object) break;
        if (sibling->name == object.name) ++earlier;
    }
    return earlier == 0 ? object.name : object.name + "[" + std::to_string(earlier) + "]";
}

GameObject* FindAmong(const std::vector<GameObject*>& candidates, std::string_view segment) {
    // The full text is tried as a name first, so an object whose own name ends in brackets can be
    // found.
    for (GameObject* c : candidates)
        if (c->name == segment) return c;
    const size_t open = segment.rfind('[');
    // An empty segment has no bracket, so it returns here before back() is evaluated.
    if (open == std::string_view::npos || open == 0 || segment.back() != ']') return nullptr;
    const std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
    size_t wanted = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), wanted);
    // The number must fill the brackets: "Gun[]" and "Gun[1x]" are refused. So is "Gun[0]", since
    // Segment writes the first one without a number.
    if (error != std::errc() || end != digits.data() + digits.size() || wanted == 0) return nullptr;
    const std::string_view name = segment.substr(0, open);
    // For "Gun[2]" the first Gun lowers wanted to 1, the second to 0, and the third is returned.
    for (GameObject* c : candidates)
        if (c->name == name && wanted-- == 0) return c;
    return nullptr;
}

const GameObject* OwningObject(const Object* target) {
    if (auto* object = dynamic_cast<const GameObject*>(target)) return object;
    if (auto* component = dynamic_cast<const Component*>(target)) return &component->gameObject();
    return nullptr;
}

}  // namespace

ObjectScope::ObjectScope(std::vector<GameObject*> roots, std::vector<Ref<Object>>* outside)
    : world_(false), roots_(std::move(roots)), outside_(outside) {}

std::vector<GameObject*> ObjectScope::Roots() const {
    if (!world_) return roots_;
    std::vector<GameObject*> roots;
    if (!World::HasCurrent()) return roots;
    // The roots of all loaded scenes form one list of siblings, so a second scene's "Player" is
    // "Player[1]" if the first has one too.
    for (Scene* scene : World::Current().LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) roots.push_back(root);
    return roots;
}

std::optional<std::string> ObjectScope::PathOf(const GameObject& object) const {
    const std::vector<GameObject*> roots = Roots();
    std::vector<std::string> segments;
    for (const GameObject* at = &object;;) {
        // Tested before the parent is looked at, because a root of the scope may itself hang under
        // an object outside it. Reaching the top without meeting a root means the object is not in
        // the scope.
        if (std::find(roots.begin(), roots.end(), at) != roots.end()) {
            segments.push_back(Segment(*at, roots));
            break;
        }
        const Transform* parent = at->transform().parent();
        if (!parent) return std::nullopt;
        segments.push_back(Segment(*at, ChildrenOf(parent->gameObject())));
        at = &parent->gameObject();
    }
    std::string path;
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

GameObject* ObjectScope::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    std::vector<GameObject*> candidates = Roots();
    GameObject* found = nullptr;
    while (true) {
        const size_t slash = path.find('/');
        found = FindAmong(candidates, path.substr(0, slash));
        // Without a slash, substr took the rest of the path, so this match is the final one.
        if (!found || slash == std::string_view::npos) return found;
        path.remove_prefix(slash + 1);
        candidates = ChildrenOf(*found);
    }
}

// A component within the scope is written as the path of its object, which does not say which
// component was meant; an outside target is listed as itself.
Json ObjectScope::Write(const Object* target) const {
    const GameObject* object = OwningObject(target);
    if (!object) return nullptr;
    Json reference = Json::object();
    if (auto path = PathOf(*object)) {
        reference["object"] = *path;
        return reference;
    }
    if (!outside_) return nullptr;
    auto& list = *outside_;
    // An object already listed keeps its index, so repeated references to it share one entry.
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<Object>& r) { return r.Get() == target; });
    if (it == list.end()) it = list.insert(list.end(), Ref<Object>(const_cast<Object*>(target)));
    reference["external"] = size_t(it - list.begin());
    return reference;
}

bool ObjectScope::Read(const Json& reference, ReadContext& ctx, Object*& found) const {
    found = nullptr;
    if (reference.is_null()) return true;
    if (const Json* path = ctx.Member(reference, "object"); path && path->is_string()) {
        const auto& text = path->get_ref<const std::string&>();
        found = Find(text);
        // A path that leads nowhere is only a warning: the reference reads as null and the read
        // succeeds.
        if (!found) ctx.Warn("no object at '" + text + "'");
        return true;
    }
    if (const Json* index = ctx.Member(reference, "external"); index && index->is_number_unsigned() && outside_) {
        const auto i = index->get<uint64_t>();
        // An index beyond the list falls through to the failure below.
        if (i < outside_->size()) {
            found = (*outside_)[size_t(i)].Get();
            return true;
        }
    }
    return ctx.Fail("a reference {\"object\":\"path\"} or null", reference);
}

}  // namespace engine
