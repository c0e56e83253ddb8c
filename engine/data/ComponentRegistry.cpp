/*
 * Keeps one record per registered name, joining what MARVOLT_COMPONENT gives (how to create, read
 * and write a type) with the methods that MARVOLT_METHODS lists for it. Either registration may
 * come first or stand alone; both get their record from RecordFor, which refuses a second type
 * under a taken name. The public lookups enter through Lookups, which first logs the clashes found
 * so far. Bind turns the names of an authored call into a MethodCall on a live component.
 */
#include "engine/data/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct TypeRecord {
    std::type_index id;
    ComponentRegistry::Matches matches;
    // Empty for a type with only a method list, such as a base class; Find then returns null for
    // its name.
    std::optional<ComponentRegistry::ComponentType> component;
    std::map<std::string, MethodCall::Invoke, std::less<>> methods;
};

struct Registry {
    std::map<std::string, TypeRecord, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameOf;
    // Found while registering (before main, when the log may not be set up yet); logged later.
    std::vector<std::string> clashes;
};

Registry& Instance() {
    // A local static, so that the first registration constructs it, whichever file's static
    // initialiser runs first.
    static Registry registry;
    return registry;
}

Registry& Lookups() {
    Registry& registry = Instance();
    for (const std::string& clash : registry.clashes) Debug::LogError(clash);
    // Cleared so that each clash is logged once, not at every lookup.
    registry.clashes.clear();
    return registry;
}

TypeRecord* RecordFor(const std::string& name, std::type_index id, ComponentRegistry::Matches matches) {
    Registry& registry = Instance();
    auto it = registry.byName.find(name);
    if (it == registry.byName.end()) {
        it = registry.byName.emplace(name, TypeRecord{id, matches, std::nullopt, {}}).first;
        registry.nameOf.emplace(id, name);
        return &it->second;
    }
    if (it->second.id != id) {
        registry.clashes.push_back("Two types are registered under the name '" + name + "'; the second (" + id.name() +
                                   ") is ignored");
        return nullptr;
    }
    return &it->second;
}

MethodCall::Invoke MethodOf(const TypeRecord& record, std::string_view method) {
    auto it = record.methods.find(method);
    return it == record.methods.end() ? nullptr : it->second;
}

void Explain(std::string* problem, std::string text) {
    if (problem) *problem = std::move(text);
}

}  // namespace

bool ComponentRegistry::AddComponent(ComponentType type, std::type_index id, Matches matches) {
    TypeRecord* record = RecordFor(type.name, id, matches);
    if (!record) return false;
    // A type registered again keeps its first registration and still counts as success, unlike a
    // clash of two types.
    if (!record->component) record->component = std::move(type);
    return true;
}

bool ComponentRegistry::AddMethods(std::string name, std::type_index id, Matches matches, std::initializer_list<Method> methods) {
    TypeRecord* record = RecordFor(name, id, matches);
    if (!record) return false;
    for (const Method& m : methods) record->methods.emplace(m.name, m.invoke);
    return true;
}

const ComponentRegistry::ComponentType* ComponentRegistry::Find(std::string_view name) {
    Registry& registry = Lookups();
    auto it = registry.byName.find(name);
    if (it == registry.byName.end() || !it->second.component) return nullptr;
    return &*it->second.component;
}

const ComponentRegistry::ComponentType* ComponentRegistry::FindFor(const Component& component) {
    Registry& registry = Lookups();
    auto it = registry.nameOf.find(typeid(component));
    // nameOf also holds types with only a method list, so Find may still give null here.
    return it == registry.nameOf.end() ? nullptr : Find(it->second);
}

std::optional<MethodCall> ComponentRegistry::Bind(GameObject& target, std::string_view componentType, std::string_view method,
                                                  std::string* problem) {
    Registry& registry = Lookups();
    auto named = registry.byName.find(componentType);
    if (named == registry.byName.end()) {
        Explain(problem, "no type named '" + std::string(componentType) + "' is registered");
        return std::nullopt;
    }
    Component* component = nullptr;
    // The first match in the object's order wins; a derived type matches too, as IsA is a
    // dynamic_cast.
    for (const auto& c : target.components())
        if (named->second.matches(*c)) {
            component = c.get();
            break;
        }
    if (!component) {
        Explain(problem, "'" + target.name + "' has no " + std::string(componentType) + " component");
        return std::nullopt;
    }
    MethodCall::Invoke invoke = MethodOf(named->second, method);
    // The named type's own list goes first. The fallback walks the records in name order and tests
    // the component itself, so when two of its other types list the method, the name that sorts
    // first wins, however near either is to the named type.
    for (auto it = registry.byName.begin(); !invoke && it != registry.byName.end(); ++it)
        if (it->second.matches(*component)) invoke = MethodOf(it->second, method);
    if (!invoke) {
        Explain(problem, std::string(componentType) + "." + std::string(method) +
                             " is not callable by name (list it in MARVOLT_METHODS)");
        return std::nullopt;
    }
    return MethodCall{Ref<Component>(component), std::string(componentType), std::string(method), invoke};
}

std::vector<std::string> ComponentRegistry::ComponentNames() {
    std::vector<std::string> names;
    for (const auto& [name, record] : Lookups().byName)
        if (record.component) names.push_back(name);
    return names;
}

}  // namespace engine
