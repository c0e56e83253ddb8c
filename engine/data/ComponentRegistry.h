#pragma once
// The component types that scene and prefab files may name, and the methods that their
// Callbacks lists may call by name.
//
//   // in InventoryManager.cpp, at namespace scope:
//   MARVOLT_COMPONENT(Inventory::InventoryManager)        // registered as "InventoryManager"
//   MARVOLT_METHODS(Inventory::InventoryManager, Open, Close)
//
// - The registered name is the class name without its namespace.
// - A registered component is created by its default constructor; its fields are those of its
//   MARVOLT_FIELDS (none without it); it ticks as GameObject::TicksOf<T>() says.
// - MARVOLT_METHODS lists public methods callable with no arguments (their result is dropped).
//   It also serves base classes that are not components themselves (a Window's Show and Hide
//   serve every window); a call names the component type, and the method is looked up in that
//   type's list, then in the lists of the types it derives from.
// - The registrations run before main from static initialisers, so the libraries are linked
//   whole (see the top-level CMakeLists.txt): nothing else refers to these objects.
// - Two types registered under one name: the first is kept, and the clash is logged as an error
//   at the first lookup.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/JsonCodec.h"
#include "engine/data/MethodCall.h"
#include "engine/runtime/GameObject.h"

namespace engine {

class ComponentRegistry {
public:
    using Create = std::unique_ptr<Component> (*)();
    using Matches = bool (*)(const Component&);
    using ReadFields = bool (*)(const Json&, Component&, ReadContext&);
    using WriteFields = Json (*)(const Component&, const WriteContext&);

    struct ComponentType {
        std::string name;
        Create create = nullptr;
        TickFlags ticks;
        ReadFields read = nullptr;    // reads the fields present in an object over the component's
        WriteFields write = nullptr;  // an object of every field, in declaration order
    };
    struct Method {
        const char* name;
        MethodCall::Invoke invoke;
    };

    template <typename T>
    static bool Register(std::string_view spelledName) {
        static_assert(std::is_base_of_v<Component, T>, "MARVOLT_COMPONENT names a type that is not a Component");
        ComponentType type;
        type.name = std::string(UnqualifiedTypeName(spelledName));
        type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        type.ticks = GameObject::TicksOf<T>();
        type.read = [](const Json& json, Component& c, ReadContext& ctx) {
            if constexpr (Reflected<T>) {
                return JsonCodec<T>::Read(json, static_cast<T&>(c), ctx);
            } else {
                if (!json.is_object()) return ctx.Fail("an object", json);
                ctx.WarnUnknownKeys(json, [](auto&&) {});  // a type without fields knows no key
                return true;
            }
        };
        type.write = [](const Component& c, const WriteContext& ctx) {
            if constexpr (Reflected<T>)
                return JsonCodec<T>::Write(static_cast<const T&>(c), ctx);
            else
                return Json::object();
        };
        return AddComponent(std::move(type), typeid(T), &IsA<T>);
    }

    template <typename T>
    static bool RegisterMethods(std::string_view spelledName, std::initializer_list<Method> methods) {
        return AddMethods(std::string(UnqualifiedTypeName(spelledName)), typeid(T), &IsA<T>, methods);
    }

    static const ComponentType* Find(std::string_view name);
    // The registration of the component's own (most derived) type; null if it has none.
    static const ComponentType* FindFor(const Component& component);
    // The call of `method` on the first component of `target` that is a `componentType`.
    // Empty, with the reason in *problem, if the type, the component or the method is missing.
    static std::optional<MethodCall> Bind(GameObject& target, std::string_view componentType, std::string_view method,
                                          std::string* problem = nullptr);
    // Every registered component name, sorted.
    static std::vector<std::string> ComponentNames();

private:
    template <typename T>
    static bool IsA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    static bool AddComponent(ComponentType type, std::type_index id, Matches matches);
    static bool AddMethods(std::string name, std::type_index id, Matches matches, std::initializer_list<Method> methods);
};

}  // namespace engine

#define MARVOLT_COMPONENT(Type)                                                           \
    [[maybe_unused]] static const bool MARVOLT_PP_UNIQUE(marvoltComponentRegistered_) = \
        ::engine::ComponentRegistry::Register<Type>(#Type);

#define MARVOLT_PP_METHOD_ENTRY(Type, method)                                         \
    ::engine::ComponentRegistry::Method{#method, [](::engine::Component& component) { \
                                            if (auto* self = dynamic_cast<Type*>(&component)) self->method(); \
                                        }},

#define MARVOLT_METHODS(Type, ...)                                                      \
    [[maybe_unused]] static const bool MARVOLT_PP_UNIQUE(marvoltMethodsRegistered_) = \
        ::engine::ComponentRegistry::RegisterMethods<Type>(#Type, {MARVOLT_PP_FOR_EACH(MARVOLT_PP_METHOD_ENTRY, Type, __VA_ARGS__)});
