#pragma once
// The type tag of a NetValue; the numbers are the tags on the wire.
#include <cstdint>

namespace engine {

enum class NetValueType : std::uint8_t {
    Int = 1,
    Float = 2,
    Bool = 3,
    String = 4,
    Vector3 = 5,
    Quaternion = 6,
    Bytes = 7,
};

const char* NetValueTypeName(NetValueType type);

}  // namespace engine
