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
// unchanged. A record's missing keys keep the values already in it, unknown keys are ignored
// (reported as warnings when ctx reads authored data), and a field whose value is wrong keeps
// its value (the read fails only when ctx is strict). A list entry with a wrong value anywhere
// in it is left out, the other entries read (strictly, the list fails).
//
// A codec's parts:
// - WriteTo(value, out, ctx) writes the form as events to a JsonTreeBuilder (ToJson) or a
//   JsonTextWriter (ToJsonText), so that the tree and the text cannot differ. A codec without
//   one (Write only) is written through its tree.
// - Write(value, ctx) gives the tree; the codecs that have WriteTo get it from TreeFromEvents.
// - Read(json, out, ctx) reads a tree, and is the rule of what is read and what is reported.
// - ReadEvents(events, out, ctx) optionally reads the value at the events' position without a
//   tree, in the plain case only: it returns false, and FromJsonText then reads the whole text
//   through Read, as soon as a value is not plainly of the form (a wrong value, a key given twice
//   or matched by case folding), which is where Read's rules decide. A codec without one reads
//   the value's tree.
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

#include "engine/data/JsonEvents.h"
#include "engine/data/JsonTreeBuilder.h"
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
bool ReadFloats(const Json& json, std::initializer_list<std::pair<const char*, float*>> members, ReadContext& ctx);

template <typename Out>
void WriteFloats(Out& out, std::initializer_list<std::pair<const char*, float>> members) {
    out.BeginObject();
    for (const auto& [key, value] : members) {
        out.Key(key);
        out.Float(ShortestDouble(value));
    }
    out.EndObject();
}

template <typename T>
concept WritesEvents = requires(const T& value, JsonTreeBuilder& out, const WriteContext& ctx) {
    JsonCodec<T>::WriteTo(value, out, ctx);
};
template <typename T>
concept ReadsEvents = requires(JsonEvents& in, T& out, ReadContext& ctx) { JsonCodec<T>::ReadEvents(in, out, ctx); };

template <typename T, typename Out>
void WriteValue(const T& value, Out& out, const WriteContext& ctx) {
    if constexpr (WritesEvents<T>)
        JsonCodec<T>::WriteTo(value, out, ctx);
    else
        out.Value(JsonCodec<T>::Write(value, ctx));
}

// Reads the value at the events' position in the plain case; false where Read's rules must
// decide (the top of this header says how FromJsonText goes on).
template <typename T>
bool ReadValue(JsonEvents& in, T& out, ReadContext& ctx) {
    if constexpr (ReadsEvents<T>) {
        return JsonCodec<T>::ReadEvents(in, out, ctx);
    } else {
        const Json value = in.TakeValue();
        return JsonCodec<T>::Read(value, out, ctx);
    }
}

// Write(value, ctx) for a codec that has WriteTo: the tree of its events.
template <typename T>
struct TreeFromEvents {
    static Json Write(const T& value, const WriteContext& ctx) {
        Json root;
        JsonTreeBuilder tree(root);
        JsonCodec<T>::WriteTo(value, tree, ctx);
        return root;
    }
};

// The field of a record that a key names, as an index among the record's fields.
struct KeyMatch {
    static constexpr size_t kNone = size_t(-1);
    size_t field = kNone;
    size_t fields = 0;
    // Read might take the key for another field too: it names two fields (a base field shadowed
    // by a derived one), or matches another by case folding.
    bool ambiguous = false;
};

template <typename VisitFields>
KeyMatch MatchKey(std::string_view key, VisitFields& visitFields, bool anyCase) {
    KeyMatch match;
    visitFields([&](const char* name, auto&) {
        if (key == name) {
            match.ambiguous |= match.field != KeyMatch::kNone;
            match.field = match.fields;
        } else if (anyCase && ReadContext::EqualsIgnoringCase(key, name)) {
            match.ambiguous = true;
        }
        ++match.fields;
    });
    return match;
}

// Reads an object's members into the fields that visitFields(visit) names, calling
// visit(name, field) for each, as a record's Read would. A key that Read might treat otherwise
// than by its exact name (one given twice, an ambiguous one) makes it give up.
template <typename VisitFields>
bool ReadMembers(JsonEvents& in, VisitFields&& visitFields, ReadContext& ctx) {
    if (in.Peek().kind != JsonEvents::Kind::BeginObject) return false;
    in.Next();
    uint64_t readFew = 0;         // the fields read so far, for records of up to 64 fields
    std::vector<bool> readMany;  // and for larger ones
    auto readBefore = [&](const KeyMatch& match) {
        if (match.fields <= 64) {
            const uint64_t bit = uint64_t(1) << match.field;
            const bool before = (readFew & bit) != 0;
            readFew |= bit;
            return before;
        }
        if (readMany.empty()) readMany.resize(match.fields);
        const bool before = readMany[match.field];
        readMany[match.field] = true;
        return before;
    };
    while (in.Peek().kind != JsonEvents::Kind::EndObject) {
        const KeyMatch match = MatchKey(in.TextOf(in.Next()), visitFields, ctx.options().caseInsensitiveKeys);
        if (match.ambiguous) return false;
        if (match.field == KeyMatch::kNone) {
            if (ctx.options().authored) return false;  // the tree's Read reports the key
            in.SkipValue();
            continue;
        }
        if (readBefore(match)) return false;
        bool read = true;
        size_t index = 0;
        visitFields([&](const char*, auto& field) {
            if (index++ == match.field) read = ReadValue(in, field, ctx);
        });
        if (!read) return false;
    }
    in.Next();
    return true;
}

}  // namespace json_detail

template <>
struct JsonCodec<bool> : json_detail::TreeFromEvents<bool> {
    template <typename Out> static void WriteTo(bool value, Out& out, const WriteContext&) { out.Bool(value); }
    static bool Read(const Json& json, bool& out, ReadContext& ctx) {
        if (!json.is_boolean()) return ctx.Fail("true or false", json);
        out = json.get<bool>();
        return true;
    }
};

template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> : json_detail::TreeFromEvents<T> {
    template <typename Out> static void WriteTo(T value, Out& out, const WriteContext&) {
        if constexpr (std::is_signed_v<T>)
            out.Integer(int64_t(value));
        else
            out.Unsigned(uint64_t(value));
    }
    static bool Read(const Json& json, T& out, ReadContext& ctx) {
        if (json_detail::ToInteger(json, out)) return true;
        return ctx.Fail(json_detail::IntegerExpectation<T>(), json);
    }
};

template <typename T>
    requires std::is_floating_point_v<T>
struct JsonCodec<T> : json_detail::TreeFromEvents<T> {
    template <typename Out> static void WriteTo(T value, Out& out, const WriteContext&) {
        if constexpr (std::is_same_v<T, float>)
            out.Float(json_detail::ShortestDouble(value));
        else
            out.Float(double(value));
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
struct JsonCodec<std::string> : json_detail::TreeFromEvents<std::string> {
    template <typename Out> static void WriteTo(const std::string& value, Out& out, const WriteContext&) {
        out.String(value);
    }
    static bool Read(const Json& json, std::string& out, ReadContext& ctx) {
        if (json.is_null()) {
            out.clear();
            return true;
        }
        if (!json.is_string()) return ctx.Fail("a string", json);
        out = json.get_ref<const std::string&>();
        return true;
    }
    static bool ReadEvents(JsonEvents& in, std::string& out, ReadContext&) {
        const JsonEvents::Event& event = in.Peek();
        if (event.kind == JsonEvents::Kind::Null)
            out.clear();
        else if (event.kind == JsonEvents::Kind::String)
            out.assign(in.TextOf(event));
        else
            return false;
        in.Next();
        return true;
    }
};

template <typename T>
    requires std::is_enum_v<T>
struct JsonCodec<T> : json_detail::TreeFromEvents<T> {
    using Number = std::underlying_type_t<T>;
    template <typename Out> static void WriteTo(T value, Out& out, const WriteContext& ctx) {
        JsonCodec<Number>::WriteTo(Number(value), out, ctx);
    }
    static bool Read(const Json& json, T& out, ReadContext& ctx) {
        Number number{};
        if (!JsonCodec<Number>::Read(json, number, ctx)) return false;
        out = T(number);
        return true;
    }
};

template <typename T, typename Allocator>
struct JsonCodec<std::vector<T, Allocator>> : json_detail::TreeFromEvents<std::vector<T, Allocator>> {
    template <typename Out> static void WriteTo(const std::vector<T, Allocator>& items, Out& out, const WriteContext& ctx) {
        out.BeginArray(items.size());
        for (const auto& item : items) json_detail::WriteValue<T>(item, out, ctx);
        out.EndArray();
    }
    static bool Read(const Json& json, std::vector<T, Allocator>& out, ReadContext& ctx) {
        if (!json.is_array()) return ctx.Fail("an array", json);
        std::vector<T, Allocator> items;
        items.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            T item{};
            const int errorsBefore = ctx.ErrorCount();
            const bool read = ctx.At(i, [&] { return JsonCodec<T>::Read(json[i], item, ctx); });
            // Not read whole: strictly the list fails; leniently only this entry is left out, so
            // that neither a defaulted entry nor the loss of its neighbours is written back.
            if (read && ctx.ErrorCount() == errorsBefore)
                items.push_back(std::move(item));
            else if (ctx.options().strict)
                return false;
        }
        out = std::move(items);
        return true;
    }
    static bool ReadEvents(JsonEvents& in, std::vector<T, Allocator>& out, ReadContext& ctx) {
        if (in.Peek().kind != JsonEvents::Kind::BeginArray) return false;
        std::vector<T, Allocator> items;
        items.reserve(in.Next().size);
        while (in.Peek().kind != JsonEvents::Kind::EndArray) {
            T item{};
            if (!json_detail::ReadValue(in, item, ctx)) return false;
            items.push_back(std::move(item));
        }
        in.Next();
        out = std::move(items);
        return true;
    }
};

template <typename T>
struct JsonCodec<std::optional<T>> : json_detail::TreeFromEvents<std::optional<T>> {
    template <typename Out> static void WriteTo(const std::optional<T>& value, Out& out, const WriteContext& ctx) {
        if (value)
            json_detail::WriteValue<T>(*value, out, ctx);
        else
            out.Null();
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
    static bool ReadEvents(JsonEvents& in, std::optional<T>& out, ReadContext& ctx) {
        if (in.Peek().kind == JsonEvents::Kind::Null) {
            in.Next();
            out.reset();
            return true;
        }
        T value = out ? *out : T{};
        if (!json_detail::ReadValue(in, value, ctx)) return false;
        out = std::move(value);
        return true;
    }
};

template <typename T, typename Compare, typename Allocator>
struct JsonCodec<std::map<std::string, T, Compare, Allocator>>
    : json_detail::TreeFromEvents<std::map<std::string, T, Compare, Allocator>> {
    using Map = std::map<std::string, T, Compare, Allocator>;
    template <typename Out> static void WriteTo(const Map& items, Out& out, const WriteContext& ctx) {
        out.BeginObject();
        for (const auto& [key, value] : items) {
            out.Key(key);
            json_detail::WriteValue<T>(value, out, ctx);
        }
        out.EndObject();
    }
    static bool Read(const Json& json, Map& out, ReadContext& ctx) {
        if (!json.is_object()) return ctx.Fail("an object", json);
        Map items;
        for (const auto& member : json.get_ref<const Json::object_t&>()) {
            // Named members, not a structured binding: clang 14 cannot capture those in a lambda.
            const auto& key = member.first;
            const auto& element = member.second;
            T value{};
            if (!ctx.At(key, [&] { return JsonCodec<T>::Read(element, value, ctx); })) return false;
            items.insert_or_assign(key, std::move(value));
        }
        out = std::move(items);
        return true;
    }
    static bool ReadEvents(JsonEvents& in, Map& out, ReadContext& ctx) {
        if (in.Peek().kind != JsonEvents::Kind::BeginObject) return false;
        const size_t members = in.Next().size;
        Map items;
        while (in.Peek().kind != JsonEvents::Kind::EndObject) {
            std::string key(in.TextOf(in.Next()));
            T value{};
            if (!json_detail::ReadValue(in, value, ctx)) return false;
            items.insert_or_assign(std::move(key), std::move(value));
        }
        in.Next();
        // Keys the map holds as one (given twice): Read reads the merged member instead.
        if (items.size() != members) return false;
        out = std::move(items);
        return true;
    }
};

template <Reflected T>
struct JsonCodec<T> : json_detail::TreeFromEvents<T> {
    template <typename Out> static void WriteTo(const T& record, Out& out, const WriteContext& ctx) {
        out.BeginObject();
        ReflectAccess::Visit(record, [&](const char* name, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (json_detail::IsOptional<Field>::value)
                if (!field) return;
            out.Key(name);
            json_detail::WriteValue<Field>(field, out, ctx);
        });
        out.EndObject();
    }
    static bool Read(const Json& json, T& record, ReadContext& ctx) {
        if (!json.is_object()) return ctx.Fail("an object", json);
        ctx.WarnUnknownKeys(json, [&](auto&& visit) { ReflectAccess::Visit(record, visit); });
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
    static bool ReadEvents(JsonEvents& in, T& record, ReadContext& ctx) {
        return json_detail::ReadMembers(in, [&](auto&& visit) { ReflectAccess::Visit(record, visit); }, ctx);
    }
};

template <>
struct JsonCodec<Vector2> : json_detail::TreeFromEvents<Vector2> {
    template <typename Out> static void WriteTo(const Vector2& v, Out& out, const WriteContext&) {
        json_detail::WriteFloats(out, {{"x", v.x}, {"y", v.y}});
    }
    static bool Read(const Json& json, Vector2& v, ReadContext& ctx) {
        return json_detail::ReadFloats(json, {{"x", &v.x}, {"y", &v.y}}, ctx);
    }
    static bool ReadEvents(JsonEvents& in, Vector2& v, ReadContext& ctx) {
        return json_detail::ReadMembers(in, [&](auto&& visit) { visit("x", v.x); visit("y", v.y); }, ctx);
    }
};

template <>
struct JsonCodec<Vector3> : json_detail::TreeFromEvents<Vector3> {
    template <typename Out> static void WriteTo(const Vector3& v, Out& out, const WriteContext&) {
        json_detail::WriteFloats(out, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
    }
    static bool Read(const Json& json, Vector3& v, ReadContext& ctx) {
        return json_detail::ReadFloats(json, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}, ctx);
    }
    static bool ReadEvents(JsonEvents& in, Vector3& v, ReadContext& ctx) {
        return json_detail::ReadMembers(in, [&](auto&& visit) { visit("x", v.x); visit("y", v.y); visit("z", v.z); }, ctx);
    }
};

template <>
struct JsonCodec<Quaternion> : json_detail::TreeFromEvents<Quaternion> {
    template <typename Out> static void WriteTo(const Quaternion& q, Out& out, const WriteContext&) {
        json_detail::WriteFloats(out, {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
    }
    static bool Read(const Json& json, Quaternion& q, ReadContext& ctx) {
        return json_detail::ReadFloats(json, {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}, ctx);
    }
    static bool ReadEvents(JsonEvents& in, Quaternion& q, ReadContext& ctx) {
        return json_detail::ReadMembers(
            in, [&](auto&& visit) { visit("x", q.x); visit("y", q.y); visit("z", q.z); visit("w", q.w); }, ctx);
    }
};

template <>
struct JsonCodec<Color> : json_detail::TreeFromEvents<Color> {
    template <typename Out> static void WriteTo(const Color& c, Out& out, const WriteContext&) {
        json_detail::WriteFloats(out, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
    }
    static bool Read(const Json& json, Color& c, ReadContext& ctx) {
        return json_detail::ReadFloats(json, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}, ctx);
    }
    static bool ReadEvents(JsonEvents& in, Color& c, ReadContext& ctx) {
        return json_detail::ReadMembers(
            in, [&](auto&& visit) { visit("r", c.r); visit("g", c.g); visit("b", c.b); visit("a", c.a); }, ctx);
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
