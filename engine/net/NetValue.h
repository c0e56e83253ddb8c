#pragma once
// One value of a custom property, a remote call argument or a state stream entry: an int, a
// float, a bool, a string, a vector, a rotation or a byte array. Readers ask for the type they
// expect and get nothing when the peer sent another, so a wrong type is never a crash.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/net/NetValueType.h"

namespace engine {

class NetValue {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Alternative i carries the wire tag i + 1 (NetValueType).
    using Storage = std::variant<std::int32_t, float, bool, std::string, Vector3, Quaternion, Bytes>;

    NetValue() : storage_(std::int32_t{0}) {}
    NetValue(std::int32_t v) : storage_(v) {}
    NetValue(float v) : storage_(v) {}
    NetValue(bool v) : storage_(v) {}
    NetValue(std::string v) : storage_(std::move(v)) {}
    NetValue(const char* v) : storage_(std::string(v)) {}
    NetValue(Vector3 v) : storage_(v) {}
    NetValue(Quaternion v) : storage_(v) {}
    NetValue(Bytes v) : storage_(std::move(v)) {}

    NetValueType Type() const { return static_cast<NetValueType>(storage_.index() + 1); }
    const Storage& Get() const { return storage_; }

    template <typename T>
    bool Is() const { return std::holds_alternative<T>(storage_); }
    // The value when it holds a T, else null.
    template <typename T>
    const T* As() const { return std::get_if<T>(&storage_); }

    std::optional<std::int32_t> AsInt() const;
    std::optional<float> AsFloat() const;
    std::optional<bool> AsBool() const;
    const std::string* AsString() const { return As<std::string>(); }

    // A short readable form for log lines ("3", "\"Robo\"", "(1, 2, 3)", "<12 bytes>").
    std::string ToString() const;

    friend bool operator==(const NetValue& a, const NetValue& b) { return a.storage_ == b.storage_; }

private:
    Storage storage_;
};

}  // namespace engine
