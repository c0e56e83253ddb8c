#pragma once
// The component as a T, or null: what dynamic_cast<T*> gives, with the answer remembered per
// concrete type. The game looks components up by type all the time (GetComponent,
// FindObjectsOfType, the physics' rigidbody of a collider), and a dynamic_cast that fails walks
// the class tree comparing mangled type names as strings; the concrete types are few, so after
// the first look each answer is one table lookup. The table is per thread, so worlds on
// different threads never share it.
//
//   if (Text* text = ComponentCast::To<Text>(component)) ...
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/runtime/Component.h"

namespace engine {

class ComponentCast {
public:
    template <typename T>
    static T* To(Component* component) {
        using Plain = std::remove_cv_t<T>;
        // A cast across to an interface that is no component keeps to dynamic_cast.
        if constexpr (!std::is_base_of_v<Component, Plain>) {
            return dynamic_cast<T*>(component);
        } else if constexpr (std::is_same_v<Plain, Component>) {
            return component;
        } else {
            if (!component) return nullptr;
            thread_local std::unordered_map<const std::type_info*, bool> isA;
            const std::type_info* type = &typeid(*component);
            auto known = isA.find(type);
            if (known == isA.end()) known = isA.emplace(type, dynamic_cast<Plain*>(component) != nullptr).first;
            return known->second ? static_cast<Plain*>(component) : nullptr;
        }
    }
};

}  // namespace engine
