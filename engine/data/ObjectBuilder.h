#pragma once
// Builds the objects of one file (a scene, a prefab, a clone) from their file form, in the
// order that lets references work and Awake see a finished file:
//   1. Build: every object and component of the file is created, in file order, inside a batch
//      of the world (nothing wakes yet); prefab instances are built from their prefab, with the
//      instance's values read over it;
//   2. ResolveFields: the components' fields are read, now that every object that a Ref or a
//      Callbacks entry may name exists;
//   3. Finish: the batch closes and Awake/OnEnable run in the order the components were added.
// Problems are logged with the file's name and the object's path, and the rest is built.
#include <string>
#include <vector>

#include "engine/data/JsonTypes.h"
#include "engine/data/ObjectScope.h"
#include "engine/runtime/Ref.h"

namespace engine {

class Component;
class GameObject;
class ReadContext;
class Transform;

class ObjectBuilder {
public:
    // `source` names the file in log lines, e.g. "Scene file 'assets/scenes/Planet.json'".
    // `outside` is the list of outside objects a clone's references may use.
    explicit ObjectBuilder(std::string source, std::vector<Ref<Object>>* outside = nullptr, int prefabDepth = 0);
    ~ObjectBuilder();
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    // A top-level object of the file. Null (and an error line) if json is not an object entry.
    GameObject* Build(const Json& json, Transform* parent);
    void ResolveFields();
    void Finish();

    // Prefabs inside prefabs deeper than this are taken for a prefab that contains itself.
    static constexpr int kMaxPrefabDepth = 16;

private:
    struct PendingFields {
        Ref<Component> component;
        bool (*read)(const Json&, Component&, ReadContext&);
        Json fields;
        std::string where;
    };

    GameObject* BuildEntry(const Json& json, Transform* parent, const std::string& parentPath);
    GameObject* BuildPrefabInstance(const Json& json, Transform* parent, const std::string& where);
    bool ReadRecord(const Json& json, GameObject& object, bool overPrefab, const std::string& where);
    void AddComponents(const Json& json, GameObject& object, bool overPrefab, const std::string& where);
    void AddChildren(const Json& json, GameObject& object, const std::string& path);
    void Error(const std::string& where, const std::string& problem) const;
    void Warning(const std::string& where, const std::string& problem) const;

    std::string source_;
    std::vector<Ref<Object>>* outside_;
    ObjectScope scope_;
    std::vector<PendingFields> pending_;
    int prefabDepth_;
    bool finished_ = false;
};

}  // namespace engine
