#pragma once
// Creating objects from prefab files and copying live objects.
//
//   GameObject* crate = engine::Prefabs::Instantiate("prefabs/Crate", position, rotation);
//   GameObject* copy = engine::Prefabs::Instantiate(*questArea, parent);
//
// - A prefab id is a path under the assets folder without ".json": "prefabs/Crate" is
//   <assets>/prefabs/Crate.json, which holds one object in the file form (ObjectSerializer.h).
//   Parsed files are kept, so a prefab is read from disk once.
// - An instance is named as the prefab's root with "(Clone)" appended, like a copy.
// - A copy of a live object goes through its file form: the components' reflected fields are
//   copied, references to objects inside the copied tree point at the copy's own objects, and
//   references to objects outside it are kept. Runtime listeners and unreflected state are not
//   copied.
// - With a parent, the prefab's (or the original's local) position, rotation and scale are
//   taken relative to it; without one, a copy keeps the original's world position and rotation.
// - Every component of the new tree has had its fields read, and every object exists, before
//   the first Awake; Awake and OnEnable have run when Instantiate returns.
// - An unknown or damaged prefab gives one error line and null.
#include <string>
#include <string_view>

#include "engine/data/JsonTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

class Prefabs {
public:
    static GameObject* Instantiate(std::string_view prefabId, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view prefabId, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);

    // The parsed prefab file; null, with the reason in *error, if it is missing or damaged.
    static const Json* Load(std::string_view prefabId, std::string* error = nullptr);
    // The position the prefab's root is authored at (its file's transform), or zero.
    static Vector3 AuthoredPosition(std::string_view prefabId);
    // The local scale the prefab's first child is authored with, or one.
    static Vector3 AuthoredFirstChildScale(std::string_view prefabId);
    // Forgets the parsed files (after the assets folder changes).
    static void ClearCache();
};

// The same, as game code calls them.
inline GameObject* Instantiate(std::string_view prefabId, Transform* parent = nullptr) {
    return Prefabs::Instantiate(prefabId, parent);
}
inline GameObject* Instantiate(std::string_view prefabId, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    return Prefabs::Instantiate(prefabId, position, rotation, parent);
}
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return Prefabs::Instantiate(original, parent);
}
inline GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    return Prefabs::Instantiate(original, position, rotation, parent);
}

}  // namespace engine
