/*
 * Creates game objects from JSON entries in two passes. The first walks the entries depth first,
 * creates each object, applies its own record and attaches its components, but only queues the
 * components' fields; the second reads the queued fields, when the objects they refer to exist. A
 * prefab entry is built by a nested builder with a scope of its own, and the entry's values are
 * then read over the result. The world's batch stays open from construction to Finish, so nothing
 * wakes half read. A bad entry is reported and skipped, and its neighbours are still built.
 */
#include "engine/data/ObjectBuilder.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectRecord.h"
#include "engine/data/Prefabs.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

// Null if the key is absent; otherwise a pointer into object, which must outlive it.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The name an entry gives its object, for log lines (before the object exists).
std::string NameIn(const Json& entry) {
    for (const char* key : {"name", "prefab"})
        if (const Json* value = Member(entry, key); value && value->is_string()) return value->get<std::string>();
    return "GameObject";
}

// "$type" names the type when present (a type with a field called type needs it), else "type".
const char* TypeKeyOf(const Json& entry) { return entry.contains("$type") ? "$type" : "type"; }

// The keys of an entry that are the object's own record (ObjectRecord.h), without its parts
// that the builder reads itself.
Json RecordPart(const Json& entry) {
    // The keys left out here name no field of ObjectRecord, so an authored read would report them
    // as unknown.
    Json record = Json::object();
    for (const auto& member : entry.get_ref<const Json::object_t&>())
        if (member.first != "components" && member.first != "children" && member.first != "prefab")
            json_detail::AppendMember(record, member.first, member.second);
    return record;
}

bool HasRotation(const Json& entry) {
    const Json* transform = Member(entry, "transform");
    return transform && transform->is_object() && transform->contains("rotation");
}

}  // namespace

ObjectBuilder::ObjectBuilder(std::string source, DataProblems* problems)
    : ObjectBuilder(std::move(source), problems, nullptr, 0, true) {}

ObjectBuilder::ObjectBuilder(std::string source, std::vector<Ref<Object>>& outside)
    : ObjectBuilder(std::move(source), nullptr, &outside, 0, false) {}

// Without a list from the caller, problems_ points at the builder's own, so it is never null. A
// copy would point into the builder it came from, which is why copying is deleted.
ObjectBuilder::ObjectBuilder(std::string source, DataProblems* problems, std::vector<Ref<Object>>* outside, int prefabDepth,
                             bool authored)
    : source_(std::move(source)),
      problems_(problems ? problems : &ownProblems_),
      outside_(outside),
      scope_(std::vector<GameObject*>{}, outside),
      prefabDepth_(prefabDepth),
      authored_(authored) {
    World::Current().BeginBatch();
}

// A builder that leaves scope without a call to Finish still closes its batch; after an explicit
// Finish this does nothing.
ObjectBuilder::~ObjectBuilder() { Finish(); }

// Only top-level objects become roots of the scope; references reach the others by walking down
// from these.
GameObject* ObjectBuilder::Build(const Json& json, Transform* parent) {
    GameObject* root = BuildEntry(json, parent, "");
    if (root) scope_.AddRoot(*root);
    return root;
}

void ObjectBuilder::ResolveFields() {
    // The queue is emptied first, so Finish reads nothing twice when ResolveFields was already
    // called.
    auto pending = std::move(pending_);
    pending_.clear();
    for (PendingFields& p : pending) {
        Component* component = p.component.Get();
        // The component may have been destroyed since it was queued.
        if (!component) continue;
        // One context for each component, so that its problems are logged under its own place.
        ReadContext ctx({.authored = authored_}, &scope_);
        p.read(p.fields, *component, ctx);
        const std::string where = source_ + ": " + p.where;
        problems_->AddFrom(ctx, where);
        if (AssetDatabase::HasCurrent()) problems_->CheckAssets(ctx.AssetReferences(), *AssetDatabase::Current(), where);
    }
}

void ObjectBuilder::Finish() {
    if (finished_) return;
    // Must come before EndBatch, which lets Awake run: Awake may use any field.
    ResolveFields();
    // Set before the batch closes, so that a Finish called from an Awake returns at once.
    finished_ = true;
    World::Current().EndBatch();
}

GameObject* ObjectBuilder::BuildEntry(const Json& json, Transform* parent, const std::string& parentPath) {
    if (!json.is_object()) {
        Error(parentPath.empty() ? "top level" : "object '" + parentPath + "'", "an entry that is not an object is skipped");
        return nullptr;
    }
    // The path is for log lines only. An entry named "Ship" with an unnamed child of prefab "Gun"
    // gives "Ship/Gun".
    const std::string path = parentPath.empty() ? NameIn(json) : parentPath + "/" + NameIn(json);
    const std::string where = "object '" + path + "'";
    const bool instance = json.contains("prefab");
    GameObject* object = instance ? BuildPrefabInstance(json, parent, where) : World::Current().CreateGameObject("GameObject", parent);
    // A prefab that could not be built drops the entire entry, with the components and children it
    // lists.
    if (!object) return nullptr;
    ReadRecord(json, *object, instance, where);
    // Components come before children, so a parent's entries are attached, and therefore wake,
    // before those of the children listed under it.
    AddComponents(json, *object, instance, where);
    AddChildren(json, *object, path);
    return object;
}

GameObject* ObjectBuilder::BuildPrefabInstance(const Json& json, Transform* parent, const std::string& where) {
    const Json& id = *Member(json, "prefab");
    if (!id.is_string()) {
        Error(where, "\"prefab\" must be the text of a prefab id");
        return nullptr;
    }
    const std::string& prefabId = id.get_ref<const std::string&>();
    // The outermost builder has depth 0 and each nested one adds 1, so 16 prefabs may sit inside
    // one another and the 17th is refused. Without the limit, a prefab that contains itself would
    // recurse until the stack ran out.
    if (prefabDepth_ >= kMaxPrefabDepth) {
        Error(where, "prefab '" + prefabId + "' is nested more than " + std::to_string(kMaxPrefabDepth) +
                         " prefabs deep (does it contain itself?)");
        return nullptr;
    }
    std::string problem;
    const Json* prefab = Prefabs::Load(prefabId, &problem);
    if (!prefab) {
        Error(where, problem);
        return nullptr;
    }
    // The prefab is a file of its own: its references resolve among its objects, now.
    ObjectBuilder inner("Prefab '" + prefabId + "'", problems_, nullptr, prefabDepth_ + 1, true);
    GameObject* root = inner.Build(*prefab, parent);
    inner.Finish();  // nothing wakes: this builder's batch is still open
    return root;
}

bool ObjectBuilder::ReadRecord(const Json& json, GameObject& object, bool overPrefab, const std::string& where) {
    // For an instance the record starts from what the prefab set, so a key missing from the entry
    // keeps the prefab's value; a new object starts from the defaults.
    ObjectRecord record = overPrefab ? ObjectRecord::Of(object) : ObjectRecord{};
    ReadContext ctx({.authored = authored_});
    FromJson(RecordPart(json), record, ctx);
    problems_->AddFrom(ctx, source_ + ": " + where);
    record.ApplyTo(object, !overPrefab || HasRotation(json));
    return ctx.ErrorCount() == 0;
}

void ObjectBuilder::AddComponents(const Json& json, GameObject& object, bool overPrefab, const std::string& where) {
    const Json* components = Member(json, "components");
    if (!components) return;
    if (!components->is_array()) {
        Error(where, "\"components\" must be an array");
        return;
    }
    for (size_t i = 0; i < components->size(); ++i) {
        const Json& entry = (*components)[i];
        // An entry that is not an object gets a null typeName and so ends in the error below.
        const char* typeKey = entry.is_object() ? TypeKeyOf(entry) : "type";
        const Json* typeName = entry.is_object() ? Member(entry, typeKey) : nullptr;
        if (!typeName || !typeName->is_string()) {
            Error(where, "component " + std::to_string(i) + " has no \"type\"");
            continue;
        }
        const std::string& name = typeName->get_ref<const std::string&>();
        const ComponentRegistry::ComponentType* type = ComponentRegistry::Find(name);
        if (!type) {
            Error(where, "unknown component type '" + name + "'");
            continue;
        }
        Component* component = nullptr;
        // The search also sees components attached by earlier entries, so two entries of one type
        // in an instance share one component, the second read over the first.
        if (overPrefab)  // an instance's entry is read over the prefab's component of that type
            for (const auto& c : object.components())
                if (c->TypeName() == type->name) {
                    component = c.get();
                    break;
                }
        if (!component) component = object.AttachComponent(type->create(), type->ticks, type->name);
        // A copy, because the caller's JSON need not live until ResolveFields. Only the key that
        // named the type is removed: {"$type":"Door","type":"steel"} leaves "type" to be read as a
        // field.
        Json fields = entry;
        fields.erase(typeKey);
        pending_.push_back({Ref<Component>(component), type->read, std::move(fields), where + ", component '" + name + "'"});
    }
}

void ObjectBuilder::AddChildren(const Json& json, GameObject& object, const std::string& path) {
    const Json* children = Member(json, "children");
    if (!children) return;
    if (!children->is_array()) {
        Error("object '" + path + "'", "\"children\" must be an array");
        return;
    }
    for (const Json& child : *children) BuildEntry(child, &object.transform(), path);
}

void ObjectBuilder::Error(const std::string& where, const std::string& problem) const {
    problems_->Error(source_ + ": " + where + ": " + problem);
}

}  // namespace engine
