#pragma once
// How each supported type is written to JSON and read back. Json.h holds the functions to call;
// this header is the list of forms:
//
//   bool                      true / false
//   integers (all widths)     a number; reading a number out of the type's range, or with a
//                             fraction, is a wrong value (3.0 reads as 3)
//   float, double             a number; floats are written in their shortest round-trip form
//                             (0.3686275f -> 0.3686275, 1.0f -> 1.0); NaN and infinities as null
//   std::string               a string; null reads as ""
//   enumerations              their underlying number; numbers that name no enumerator are kept
//                             as they are (enumerations grow, and old files must still read)
//   std::vector<T>            an array
//   std::optional<T>          the value, or null; as a field of a record an empty one is left out
//   std::map<std::string, T>  an object
//   reflected records         an object of their fields in declaration order (never null)
//   Vector2/Vector3           {"x","y"(,"z")}; Quaternion {"x","y","z","w"}; Color {"r","g","b","a"}
//   Ref<T>                    {"object":"Root/Child"} or null (see ObjectScope.h)
//   Callbacks                 [{"object":"Root/Child","component":"Type","method":"Name"}, ...]
//   AssetRef<T>               {"asset":"id"} or null (AssetRef.h)
//   Json                      itself
//
// Reading: Read(json, out, ctx) returns false when json is not the type's form; out is then
// unchanged. A record's missing keys keep the values already in it, unknown keys are ignored,
// and a field whose value is wrong keeps its value (the read fails only when ctx is strict).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/JsonTypes.h"
#include "engine/data/ObjectScope.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Reflect.h"
#include "engine/data/WriteContext.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Callbacks.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace engine {

template <typename T>
struct JsonCodec {
    static_assert(sizeof(T) == 0, "this type has no JSON form: declare its fields with MARVOLT_FIELDS");
};

namespace json_detail {

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

// Adds a member to an object without looking for an earlier one of the same key (ordered_json
// would, which is quadratic): for keys known to be distinct.
inline void AppendMember(Json& object, std::string key, Json value) {
    auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    members.emplace_back(std::move(key), std::move(value));
}

// The double whose shortest decimal form is the float's shortest form, so that the text of a
// float is the short one (0.3686275 rather than 0.36862748861312866).
inline double ShortestDouble(float value) {
    if (!std::isfinite(value)) return double(value);
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

template <typename T>
bool ToInteger(const Json& json, T& out) {
    if (json.is_number_unsigned()) {
        const auto v = json.get<uint64_t>();
        if (!std::in_range<T>(v)) return false;
        out = T(v);
        return true;
    }
    if (json.is_number_integer()) {
        const auto v = json.get<int64_t>();
        if (!std::in_range<T>(v)) return false;
        out = T(v);
        return true;
    }
    if (json.is_number_float()) {
        const double d = json.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) return false;
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (d >= limit || d < (std::is_signed_v<T> ? -limit : 0.0)) return false;
        out = T(d);
        return true;
    }
    return false;
}

template <typename T>
std::string IntegerExpectation() {
    using Wide = std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>;
    return "an integer from " + std::to_string(Wide(std::numeric_limits<T>::min())) + " to " +
           std::to_string(Wide(std::numeric_limits<T>::max()));
}

// The scope references are written in: the file's, or the world's.
const ObjectScope& ScopeOf(const ObjectScope* scope);

// The Ref<T> target that a found object stands for: itself, its object, or its first T.
template <typename T>
T* ReferenceAs(Object* found) {
    if (!found) return nullptr;
    if (auto* exact = dynamic_cast<T*>(found)) return exact;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* object = dynamic_cast<GameObject*>(found)) return object->GetComponent<T>();
    } else {
        if (auto* component = dynamic_cast<Component*>(found)) return dynamic_cast<T*>(&component->gameObject());
    }
    return nullptr;
}

// {"x":..., "y":...} for the math types; every present member must be a number.
Json WriteFloats(std::initializer_list<std::pair<const char*, float>> members);
bool ReadFloats(const Json& json, std::initializer_list<std::pair<const char*, float*>> members, ReadContext& ctx);

}  // namespace json_detail

template <>
struct JsonCodec<bool> {
    static Json Write(bool value, const WriteContext&) { return value; }
    static bool Read(const Json& json, bool& out, ReadContext& ctx) {
        if (!json.is_boolean()) return ctx.Fail("true or false", json);
        out = json.get<bool>();
        return true;
    }
};

template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
    static Json Write(T value, const WriteContext&) {
        if constexpr (std::is_signed_v<T>)
            return int64_t(value);
        else
            return uint64_t(value);
    }
    static bool Read(const Json& json, T& out, ReadContext& ctx) {
        if (json_detail::ToInteger(json, out)) return true;
        return ctx.Fail(json_detail::IntegerExpectation<T>(), json);
    }
};

template <typename T>
    requires std::is_floating_point_v<T>
struct JsonCodec<T> {
    static Json Write(T value, const WriteContext&) {
        if constexpr (std::is_same_v<T, float>)
            return json_detail::ShortestDouble(value);
        else
            return double(value);
    }
    static bool Read(const Json& json, T& out, ReadContext& ctx) {
        if (!json.is_number()) return ctx.Fail("a number", json);
        const double value = json.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // Above this a double would round to infinity as a float.
            const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
            if (std::fabs(value) >= limit) return ctx.Fail("a number within the range of a float", json);
        }
        out = T(value);
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value, const WriteContext&) { return value; }
    static bool Read(const Json& json, std::string& out, ReadContext& ctx) {
        if (json.is_null()) {
            out.clear();
            return true;
        }
        if (!json.is_string()) return ctx.Fail("a string", json);
        out = json.get_ref<const std::string&>();
        return true;
    }
};

template <typename T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Number = std::underlying_type_t<T>;
    static Json Write(T value, const WriteContext& ctx) { return JsonCodec<Number>::Write(Number(value), ctx); }
    static bool Read(const Json& json, T& out, ReadContext& ctx) {
        Number number{};
        if (!JsonCodec<Number>::Read(json, number, ctx)) return false;
        out = T(number);
        return true;
    }
};

template <typename T, typename Allocator>
struct JsonCodec<std::vector<T, Allocator>> {
    static Json Write(const std::vector<T, Allocator>& items, const WriteContext& ctx) {
        Json out = Json::array();
        auto& array = out.get_ref<Json::array_t&>();
        array.reserve(items.size());
        for (const auto& item : items) array.push_back(JsonCodec<T>::Write(item, ctx));
        return out;
    }
    static bool Read(const Json& json, std::vector<T, Allocator>& out, ReadContext& ctx) {
        if (!json.is_array()) return ctx.Fail("an array", json);
        std::vector<T, Allocator> items;
        items.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            T item{};
            if (!ctx.At(i, [&] { return JsonCodec<T>::Read(json[i], item, ctx); })) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
};

template <typename T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value, const WriteContext& ctx) {
        if (!value) return nullptr;
        return JsonCodec<T>::Write(*value, ctx);
    }
    static bool Read(const Json& json, std::optional<T>& out, ReadContext& ctx) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        T value = out ? *out : T{};
        if (!JsonCodec<T>::Read(json, value, ctx)) return false;
        out = std::move(value);
        return true;
    }
};

template <typename T, typename Compare, typename Allocator>
struct JsonCodec<std::map<std::string, T, Compare, Allocator>> {
    using Map = std::map<std::string, T, Compare, Allocator>;
    static Json Write(const Map& items, const WriteContext& ctx) {
        Json out = Json::object();
        for (const auto& [key, value] : items) json_detail::AppendMember(out, key, JsonCodec<T>::Write(value, ctx));
        return out;
    }
    static bool Read(const Json& json, Map& out, ReadContext& ctx) {
        if (!json.is_object()) return ctx.Fail("an object", json);
        Map items;
        for (const auto& [key, element] : json.get_ref<const Json::object_t&>()) {
            T value{};
            if (!ctx.At(key, [&] { return JsonCodec<T>::Read(element, value, ctx); })) return false;
            items.insert_or_assign(key, std::move(value));
        }
        out = std::move(items);
        return true;
    }
};

template <Reflected T>
struct JsonCodec<T> {
    static Json Write(const T& record, const WriteContext& ctx) {
        Json out = Json::object();
        ReflectAccess::Visit(record, [&](const char* name, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (json_detail::IsOptional<Field>::value)
                if (!field) return;
            json_detail::AppendMember(out, name, JsonCodec<Field>::Write(field, ctx));
        });
        return out;
    }
    static bool Read(const Json& json, T& record, ReadContext& ctx) {
        if (!json.is_object()) return ctx.Fail("an object", json);
        bool everyField = true;
        ReflectAccess::Visit(record, [&](const char* name, auto& field) {
            const Json* value = ctx.Member(json, name);
            if (!value) return;
            using Field = std::remove_cvref_t<decltype(field)>;
            Field read = field;  // a wrong value leaves the field as it was
            if (ctx.At(name, [&] { return JsonCodec<Field>::Read(*value, read, ctx); }))
                field = std::move(read);
            else
                everyField = false;
        });
        return everyField || !ctx.options().strict;
    }
};

template <>
struct JsonCodec<Vector2> {
    static Json Write(const Vector2& v, const WriteContext&) { return json_detail::WriteFloats({{"x", v.x}, {"y", v.y}}); }
    static bool Read(const Json& json, Vector2& v, ReadContext& ctx) {
        return json_detail::ReadFloats(json, {{"x", &v.x}, {"y", &v.y}}, ctx);
    }
};

template <>
struct JsonCodec<Vector3> {
    static Json Write(const Vector3& v, const WriteContext&) {
        return json_detail::WriteFloats({{"x", v.x}, {"y", v.y}, {"z", v.z}});
    }
    static bool Read(const Json& json, Vector3& v, ReadContext& ctx) {
        return json_detail::ReadFloats(json, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}, ctx);
    }
};

template <>
struct JsonCodec<Quaternion> {
    static Json Write(const Quaternion& q, const WriteContext&) {
        return json_detail::WriteFloats({{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
    }
    static bool Read(const Json& json, Quaternion& q, ReadContext& ctx) {
        return json_detail::ReadFloats(json, {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}, ctx);
    }
};

template <>
struct JsonCodec<Color> {
    static Json Write(const Color& c, const WriteContext&) {
        return json_detail::WriteFloats({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
    }
    static bool Read(const Json& json, Color& c, ReadContext& ctx) {
        return json_detail::ReadFloats(json, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}, ctx);
    }
};

template <typename T>
struct JsonCodec<Ref<T>> {
    static Json Write(const Ref<T>& ref, const WriteContext& ctx) { return json_detail::ScopeOf(ctx.scope).Write(ref.Get()); }
    static bool Read(const Json& json, Ref<T>& out, ReadContext& ctx) {
        Object* found = nullptr;
        if (!json_detail::ScopeOf(ctx.scope()).Read(json, ctx, found)) return false;
        T* target = json_detail::ReferenceAs<T>(found);
        if (found && !target) ctx.Warn("the object referred to has no component of the field's type");
        out = Ref<T>(target);
        return true;
    }
};

template <>
struct JsonCodec<Callbacks> {
    static Json Write(const Callbacks& callbacks, const WriteContext& ctx);
    static bool Read(const Json& json, Callbacks& out, ReadContext& ctx);
};

template <>
struct JsonCodec<Json> {
    static Json Write(const Json& value, const WriteContext&) { return value; }
    static bool Read(const Json& json, Json& out, ReadContext&) {
        out = json;
        return true;
    }
};

}  // namespace engine
