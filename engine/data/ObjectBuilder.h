#pragma once
// Builds the objects of one file (a scene, a prefab, a clone) from their file form, in the
// order that lets references work and Awake see a finished file:
//   1. Build: every object and component of the file is created, in file order, inside a batch
//      of the world (nothing wakes yet); prefab instances are built from their prefab, with the
//      instance's values read over it;
//   2. ResolveFields: the components' fields are read, now that every object that a Ref or a
//      Callbacks entry may name exists;
//   3. Finish: the batch closes and Awake/OnEnable run in the order the components were added.
// A file is authored data, read strictly: problems (DataProblems.h) are logged with the file's
// name, the object's path and the component, and the rest is built. A copy of live objects
// reads the form the serialiser wrote, as leniently as a save.
#include <string>
#include <vector>

#include "engine/data/DataProblems.h"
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
    // The objects of a file. `source` names it in log lines, e.g. "Scene file
    // 'assets/scenes/Planet.json'"; what is wrong in it goes to *problems as well, when given.
    explicit ObjectBuilder(std::string source, DataProblems* problems = nullptr);
    // A copy of live objects; `outside` is the list of outside objects its references may use.
    ObjectBuilder(std::string source, std::vector<Ref<Object>>& outside);
    ~ObjectBuilder();
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    // A top-level object of the file. Null (and an error line) if json is not an object entry.
    GameObject* Build(const Json& json, Transform* parent);
    void ResolveFields();
    void Finish();
    // What was wrong so far, in this file and in the prefabs it instantiates.
    const DataProblems& Problems() const { return *problems_; }

    // Prefabs inside prefabs deeper than this are taken for a prefab that contains itself.
    static constexpr int kMaxPrefabDepth = 16;

private:
    struct PendingFields {
        Ref<Component> component;
        bool (*read)(const Json&, Component&, ReadContext&);
        Json fields;
        std::string where;
    };

    ObjectBuilder(std::string source, DataProblems* problems, std::vector<Ref<Object>>* outside, int prefabDepth, bool authored);

    GameObject* BuildEntry(const Json& json, Transform* parent, const std::string& parentPath);
    GameObject* BuildPrefabInstance(const Json& json, Transform* parent, const std::string& where);
    bool ReadRecord(const Json& json, GameObject& object, bool overPrefab, const std::string& where);
    void AddComponents(const Json& json, GameObject& object, bool overPrefab, const std::string& where);
    void AddChildren(const Json& json, GameObject& object, const std::string& path);
    void Error(const std::string& where, const std::string& problem) const;

    std::string source_;
    DataProblems ownProblems_;
    DataProblems* problems_;
    std::vector<Ref<Object>>* outside_;
    ObjectScope scope_;
    std::vector<PendingFields> pending_;
    int prefabDepth_;
    bool authored_;
    bool finished_ = false;
};

}  // namespace engine
