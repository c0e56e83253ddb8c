/*
 * Reads a NetValue as a typed optional or as log text, both taken from the variant in storage_.
 * The optional readers answer only when the variant holds exactly the type asked for. ToString
 * visits the variant with ValueText, which has one overload for each alternative.
 */
#include "engine/net/NetValue.h"

#include <fmt/format.h>

namespace engine {

const char* NetValueTypeName(NetValueType type) {
    switch (type) {
        case NetValueType::Int: return "int";
        case NetValueType::Float: return "float";
        case NetValueType::Bool: return "bool";
        case NetValueType::String: return "string";
        case NetValueType::Vector3: return "vector3";
        case NetValueType::Quaternion: return "quaternion";
        case NetValueType::Bytes: return "bytes";
    }
    return "unknown";
}

std::optional<std::int32_t> NetValue::AsInt() const {
    if (auto v = As<std::int32_t>()) return *v;
    return std::nullopt;
}

// No conversion takes place: a value built from the int 3 gives nullopt here, not 3.0.
std::optional<float> NetValue::AsFloat() const {
    if (auto v = As<float>()) return *v;
    return std::nullopt;
}

std::optional<bool> NetValue::AsBool() const {
    // v is a pointer, so the test asks whether a bool is held; a held false comes back as false,
    // not as nullopt.
    if (auto v = As<bool>()) return *v;
    return std::nullopt;
}

namespace {
struct ValueText {
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return fmt::format("\"{}\"", v); }
    std::string operator()(const Vector3& v) const { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
    std::string operator()(const Quaternion& q) const {
        return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w);
    }
    std::string operator()(const NetValue::Bytes& v) const { return fmt::format("<{} bytes>", v.size()); }
};
}  // namespace

std::string NetValue::ToString() const { return std::visit(ValueText{}, storage_); }

}  // namespace engine
