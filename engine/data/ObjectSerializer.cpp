/*
 * Turns a live object tree into its JSON file form and back. Writing recurses through the
 * transform's children and hands one WriteContext down, so references at every depth are written
 * against the same scope. Reading is left to an ObjectBuilder that lives for a single call.
 */
#include "engine/data/ObjectSerializer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/data/ObjectRecord.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"

namespace engine {
namespace {

// __cxa_demangle returns a malloc'd buffer, hence the unique_ptr that releases it with std::free.
// If demangling fails, the mangled name is returned.
std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

Json ComponentEntry(const ComponentRegistry::ComponentType& type, const Component& component, const WriteContext& ctx) {
    Json fields = type.write(component, ctx);
    Json entry = Json::object();
    // A component with a field called type is named under "$type".
    entry[fields.contains("type") ? "$type" : "type"] = type.name;
    // The values are moved out, so fields must not be read after this loop.
    for (auto& [key, value] : fields.get_ref<Json::object_t&>()) json_detail::AppendMember(entry, key, std::move(value));
    return entry;
}

}  // namespace

Json SerializeObject(const GameObject& object) {
    // With the object as the only root, paths start at its own name: a child Hinge of Door is
    // written as "Door/Hinge".
    const ObjectScope scope({const_cast<GameObject*>(&object)});
    return SerializeObject(object, WriteContext{&scope});
}

Json SerializeObject(const GameObject& object, const WriteContext& ctx) {
    Json out = ToJson(ObjectRecord::Of(object), ctx);
    Json components = Json::array();
    for (const auto& component : object.components()) {
        const ComponentRegistry::ComponentType* type = ComponentRegistry::FindFor(*component);
        if (!type) {
            Debug::LogWarning("'" + object.name + "' has a component of a type that is not registered (" +
                              ReadableTypeName(typeid(*component)) + "): it is not written");
            continue;
        }
        components.push_back(ComponentEntry(*type, *component, ctx));
    }
    Json children = Json::array();
    for (const Transform* child : object.transform().children()) children.push_back(SerializeObject(child->gameObject(), ctx));
    json_detail::AppendMember(out, "components", std::move(components));
    json_detail::AppendMember(out, "children", std::move(children));
    return out;
}

GameObject* BuildObject(const Json& json, Transform* parent) {
    ObjectBuilder builder("BuildObject");
    GameObject* object = builder.Build(json, parent);
    // Finish comes after the whole tree is built, because a field may refer to an object that
    // appears later in the JSON.
    builder.Finish();
    return object;
}

}  // namespace engine
