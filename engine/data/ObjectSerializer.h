#pragma once
// Objects to and from their file form, the form of scene and prefab files (docs/data-formats.md):
//
//   {"name":"Door","tag":"Untagged","active":true,"layer":0,
//    "transform":{"position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":90,"z":0},"scale":{...}},
//    "components":[{"type":"Door","speed":2.0,"target":{"object":"Door/Hinge"}}],
//    "children":[...]}
//
// References inside the written tree are paths from its root; references to objects outside it
// are written as null, unless the context carries a list of outside objects (cloning).
// Components of unregistered types are left out, with a warning.
#include "engine/data/JsonTypes.h"
#include "engine/data/WriteContext.h"

namespace engine {

class GameObject;
class Transform;

// The object and its subtree; references relative to the object.
Json SerializeObject(const GameObject& object);
// The same with the caller's scope for references.
Json SerializeObject(const GameObject& object, const WriteContext& ctx);
// Builds an object tree from its file form under parent (a root of the active scene if null);
// references resolve within the tree. Awake runs for its components before this returns, once
// every field is read. Problems are logged; null if json is not an object.
GameObject* BuildObject(const Json& json, Transform* parent = nullptr);

}  // namespace engine
