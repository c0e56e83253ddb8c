/*
 * Creates objects from prefab files or from live objects, both by handing JSON to an
 * ObjectBuilder. A prefab becomes a small entry naming its id; a live object is first serialized.
 * Name and placement are then changed on the built root before Finish ends the build. Load parses
 * prefab files into a map shared by the whole process, and the authored-value queries read through
 * it.
 */
#include "engine/data/Prefabs.h"

#include <map>
#include <optional>

#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/data/ObjectSerializer.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"

namespace engine {
namespace {

// Load hands out pointers into this map. Map nodes do not move on insertion, so those pointers
// outlast later loads and end only with ClearCache.
std::map<std::string, Json, std::less<>>& Cache() {
    static std::map<std::string, Json, std::less<>> cache;
    return cache;
}

// Ids come from authored data and from room peers: only relative paths inside the assets folder.
bool IsPrefabId(std::string_view id) {
    if (id.empty() || id.front() == '/' || id.find('\\') != std::string_view::npos) return false;
    const std::filesystem::path path{std::string(id)};
    // Parts are compared whole: "prefabs/../x" is refused for its ".." part, while "prefabs/a..b"
    // passes.
    for (const auto& part : path)
        if (part == ".." || part == ".") return false;
    return true;
}

struct Placement {
    Vector3 position;
    Quaternion rotation;
};

GameObject* InstantiatePrefab(std::string_view prefabId, Transform* parent, std::optional<Placement> placement) {
    Json instance = Json::object();
    instance["prefab"] = std::string(prefabId);
    ObjectBuilder builder("Prefab '" + std::string(prefabId) + "'");
    GameObject* root = builder.Build(instance, parent);
    if (root) {
        // Awake runs in Finish, so renaming and placing here lets components see the final name
        // and position in Awake.
        root->name += "(Clone)";
        if (placement) {
            root->transform().SetPosition(placement->position);
            root->transform().SetRotation(placement->rotation);
        }
    }
    builder.Finish();
    return root;
}

GameObject* Copy(const GameObject& original, Transform* parent, std::optional<Placement> placement) {
    std::vector<Ref<Object>> outside;
    // Serializing fills outside as it meets references that leave the tree. The builder below
    // needs the filled list to turn {"external":0} back into outside[0], so it is created
    // afterwards.
    const ObjectScope scope({const_cast<GameObject*>(&original)}, &outside);
    const Json form = SerializeObject(original, WriteContext{&scope});
    ObjectBuilder builder("Copy of '" + original.name + "'", outside);
    GameObject* copy = builder.Build(form, parent);
    builder.ResolveFields();  // paths name the original's root: resolve before renaming
    if (copy) {
        copy->name += "(Clone)";
        // The file form holds local values, which would lose the offset of the original's parent.
        // An original at local x 2 under an unrotated, unscaled parent at x 10 stands at 12;
        // without this its parentless copy would land at 2. With a parent given, the local values
        // are kept.
        if (!placement && !parent) placement = Placement{original.transform().position(), original.transform().rotation()};
        if (placement) {
            copy->transform().SetPosition(placement->position);
            copy->transform().SetRotation(placement->rotation);
        }
    }
    builder.Finish();
    return copy;
}

}  // namespace

const Json* Prefabs::Load(std::string_view prefabId, std::string* error) {
    if (!IsPrefabId(prefabId)) {
        if (error) *error = fmt::format("'{}' is not a prefab id (a relative path inside the assets folder)", prefabId);
        return nullptr;
    }
    const std::filesystem::path path = Assets::Root() / (std::string(prefabId) + ".json");
    // The key includes the assets root, so the same id under another root is a separate entry.
    const std::string key = path.generic_string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return &it->second;
    Json prefab;
    std::string problem;
    // A file that parses but holds, say, an array leaves problem empty, and the text below fills
    // it in. Failures are not cached, so the next call tries the disk again.
    if (!JsonFile::Load(path, prefab, &problem) || !prefab.is_object()) {
        if (problem.empty()) problem = "it does not hold one object";
        if (error) *error = "prefab file '" + key + "' could not be read: " + problem;
        return nullptr;
    }
    return &cache.emplace(key, std::move(prefab)).first->second;
}

namespace {

// The vector at transform.<key> of an object in the file form, or the fallback.
Vector3 AuthoredVector(const Json* object, const char* key, Vector3 fallback) {
    // Accepting null lets callers pass Load's result straight in.
    if (!object || !object->is_object() || !object->contains("transform")) return fallback;
    const Json& transform = (*object)["transform"];
    if (!transform.is_object() || !transform.contains(key)) return fallback;
    FromJson(transform[key], fallback);
    return fallback;
}

}  // namespace

Vector3 Prefabs::AuthoredPosition(std::string_view prefabId) {
    return AuthoredVector(Load(prefabId), "position", Vector3::zero);
}

// Only the child's own transform is looked at: if the child is itself a prefab entry, the prefab
// it names is not opened.
Vector3 Prefabs::AuthoredFirstChildScale(std::string_view prefabId) {
    const Json* file = Load(prefabId);
    if (!file || !file->contains("children") || !(*file)["children"].is_array() || (*file)["children"].empty())
        return Vector3::one;
    return AuthoredVector(&(*file)["children"][0], "scale", Vector3::one);
}

// Pointers obtained from Load dangle after this.
void Prefabs::ClearCache() { Cache().clear(); }

GameObject* Prefabs::Instantiate(std::string_view prefabId, Transform* parent) {
    return InstantiatePrefab(prefabId, parent, std::nullopt);
}

GameObject* Prefabs::Instantiate(std::string_view prefabId, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return InstantiatePrefab(prefabId, parent, Placement{position, rotation});
}

GameObject* Prefabs::Instantiate(const GameObject& original, Transform* parent) { return Copy(original, parent, std::nullopt); }

GameObject* Prefabs::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
    return Copy(original, parent, Placement{position, rotation});
}

}  // namespace engine
