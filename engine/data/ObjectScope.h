#pragma once
// The objects that the Ref and Callbacks entries of one JSON text refer to, and how they are
// written: {"object":"Root/Child/Grandchild"}.
//
// - A file (a scene, a prefab, an object being cloned) refers to its own objects by paths from
//   its top level: the first name is one of the file's top-level objects, then child names.
// - A text that belongs to no file (a record) uses the same paths from the roots of the world's
//   loaded scenes.
// - Among siblings of the same name the first is "Name", later ones "Name[1]", "Name[2]"...
// - A clone keeps its references to objects outside the cloned tree: those are written
//   {"external":n}, an index into the scope's list of outside objects, which lives only while
//   the clone is made.
// - A reference to a component is written as the path of its object; reading it takes the
//   object's first component of the field's type.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonTypes.h"
#include "engine/runtime/Ref.h"

namespace engine {

class GameObject;
class Object;
class ReadContext;

class ObjectScope {
public:
    // The world's loaded scenes.
    ObjectScope() = default;
    // A file whose top-level objects are `roots` (more may be added while it is built).
    explicit ObjectScope(std::vector<GameObject*> roots, std::vector<Ref<Object>>* outside = nullptr);

    void AddRoot(GameObject& root) { roots_.push_back(&root); }

    // The reference form of target: {"object":path}, {"external":n} or null (none, destroyed,
    // or outside this file with no list of outside objects).
    Json Write(const Object* target) const;
    // Reads a reference form. False (and an error in ctx) if the value is not one; true with
    // found = null when it is null or names nothing here (then a warning in ctx).
    bool Read(const Json& reference, ReadContext& ctx, Object*& found) const;

    GameObject* Find(std::string_view path) const;
    std::optional<std::string> PathOf(const GameObject& object) const;

private:
    std::vector<GameObject*> Roots() const;

    bool world_ = true;
    std::vector<GameObject*> roots_;
    std::vector<Ref<Object>>* outside_ = nullptr;
};

}  // namespace engine
