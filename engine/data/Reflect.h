#pragma once
// Field reflection: a type declares its serialised fields once, and that one declaration drives
// its JSON form (Json.h), reading it back, scene and prefab components (ComponentRegistry.h) and
// authored assets (AssetDatabase.h).
//
//   struct HPlayer {
//       std::string name;
//       int id = 0;
//       MARVOLT_FIELDS(HPlayer, name, id)          // {"name":"","id":0}
//   };
//   class Door : public Interactive {
//       float speed = 1;
//       MARVOLT_FIELDS_WITH_BASE(Door, Interactive, speed)   // Interactive's fields come first
//   };
//
// - The JSON keys are the member names exactly as spelled; the list order is the key order.
// - The macro may sit in any access section: the serialiser reaches the fields through
//   engine::ReflectAccess, which the macro makes a friend. It does not change the access of
//   the members that follow it.
// - A type without the macro is not reflected (ToJson on it does not compile). A derived type
//   without its own macro is reflected with its base's fields.
// - There is no limit on the number of fields worth worrying about (a few hundred).
#include <string_view>
#include <type_traits>

namespace engine {

// The name a type is registered under: its class name without namespaces
// ("Inventory::InventoryManager" -> "InventoryManager").
constexpr std::string_view UnqualifiedTypeName(std::string_view spelled) {
    const size_t colons = spelled.rfind("::");
    if (colons != std::string_view::npos) spelled.remove_prefix(colons + 2);
    while (!spelled.empty() && spelled.front() == ' ') spelled.remove_prefix(1);
    return spelled;
}

struct ReflectAccess {
    struct NoVisit {
        template <typename F> void operator()(const char*, F&) const {}
    };

    template <typename T>
    static constexpr bool IsReflected = requires(T& value, NoVisit& visit) { T::MarvoltVisitFields(value, visit); };

    // Calls visit(name, field) for every declared field, bases first, in declaration order.
    // T may be const; the fields are then const too.
    template <typename T, typename Visitor>
    static void Visit(T& value, Visitor&& visit) {
        std::remove_const_t<T>::MarvoltVisitFields(value, visit);
    }
    // The base part of a derived type's fields, keeping the constness of the object.
    template <typename Base, typename Self, typename Visitor>
    static void VisitBase(Self& self, Visitor& visit) {
        if constexpr (std::is_const_v<Self>)
            Visit(static_cast<const Base&>(self), visit);
        else
            Visit(static_cast<Base&>(self), visit);
    }
};

template <typename T>
concept Reflected = ReflectAccess::IsReflected<std::remove_const_t<T>>;

}  // namespace engine

// --- the preprocessor loop behind the macros (up to 342 arguments) ----------------------------
#define MARVOLT_PP_PARENS ()
#define MARVOLT_PP_EXPAND(...) MARVOLT_PP_EXPAND4(MARVOLT_PP_EXPAND4(MARVOLT_PP_EXPAND4(MARVOLT_PP_EXPAND4(__VA_ARGS__))))
#define MARVOLT_PP_EXPAND4(...) MARVOLT_PP_EXPAND3(MARVOLT_PP_EXPAND3(MARVOLT_PP_EXPAND3(MARVOLT_PP_EXPAND3(__VA_ARGS__))))
#define MARVOLT_PP_EXPAND3(...) MARVOLT_PP_EXPAND2(MARVOLT_PP_EXPAND2(MARVOLT_PP_EXPAND2(MARVOLT_PP_EXPAND2(__VA_ARGS__))))
#define MARVOLT_PP_EXPAND2(...) MARVOLT_PP_EXPAND1(MARVOLT_PP_EXPAND1(MARVOLT_PP_EXPAND1(MARVOLT_PP_EXPAND1(__VA_ARGS__))))
#define MARVOLT_PP_EXPAND1(...) __VA_ARGS__
// MARVOLT_PP_FOR_EACH(m, arg, a, b, c) -> m(arg, a) m(arg, b) m(arg, c)
#define MARVOLT_PP_FOR_EACH(macro, arg, ...) __VA_OPT__(MARVOLT_PP_EXPAND(MARVOLT_PP_FOR_EACH_STEP(macro, arg, __VA_ARGS__)))
#define MARVOLT_PP_FOR_EACH_STEP(macro, arg, first, ...) \
    macro(arg, first) __VA_OPT__(MARVOLT_PP_FOR_EACH_AGAIN MARVOLT_PP_PARENS(macro, arg, __VA_ARGS__))
#define MARVOLT_PP_FOR_EACH_AGAIN() MARVOLT_PP_FOR_EACH_STEP
#define MARVOLT_PP_CONCAT_INNER(a, b) a##b
#define MARVOLT_PP_CONCAT(a, b) MARVOLT_PP_CONCAT_INNER(a, b)
// A name unique within one translation unit, for the registration variables of the macros.
#define MARVOLT_PP_UNIQUE(prefix) MARVOLT_PP_CONCAT(prefix, __COUNTER__)

#define MARVOLT_PP_VISIT_FIELD(self, field) visit(#field, self.field);

#define MARVOLT_PP_FIELD_VISITORS(Type, BASE_VISIT, ...)                                  \
    friend struct ::engine::ReflectAccess;                                               \
    template <typename MarvoltVisitor>                                                   \
    static void MarvoltVisitFields(Type& marvoltSelf, MarvoltVisitor& visit) {           \
        BASE_VISIT                                                                       \
        MARVOLT_PP_FOR_EACH(MARVOLT_PP_VISIT_FIELD, marvoltSelf, __VA_ARGS__)            \
    }                                                                                    \
    template <typename MarvoltVisitor>                                                   \
    static void MarvoltVisitFields(const Type& marvoltSelf, MarvoltVisitor& visit) {     \
        BASE_VISIT                                                                       \
        MARVOLT_PP_FOR_EACH(MARVOLT_PP_VISIT_FIELD, marvoltSelf, __VA_ARGS__)            \
    }

// Declares the serialised fields of Type (the enclosing class), in this order.
#define MARVOLT_FIELDS(Type, ...) MARVOLT_PP_FIELD_VISITORS(Type, , __VA_ARGS__)

// The same for a type whose reflected base's fields come first in its JSON form.
#define MARVOLT_FIELDS_WITH_BASE(Type, Base, ...)                                                    \
    static_assert(::engine::Reflected<Base>, #Base " has no MARVOLT_FIELDS");                         \
    MARVOLT_PP_FIELD_VISITORS(Type, ::engine::ReflectAccess::VisitBase<Base>(marvoltSelf, visit);, __VA_ARGS__)
