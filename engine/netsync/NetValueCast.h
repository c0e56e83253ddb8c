#pragma once
// Which NetValue alternative a C++ type travels as, for typed remote-call arguments and state
// reads: int, float, bool, std::string, Vector3, Quaternion and byte arrays.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/net/NetValue.h"

namespace engine {

template <typename T>
struct NetValueCast {
    static_assert(sizeof(T) == 0, "remote calls and state carry int, float, bool, std::string, Vector3, Quaternion or bytes");
};

#define MARVOLT_NET_VALUE_CAST(CppType, Stored, Tag)                                    \
    template <>                                                                          \
    struct NetValueCast<CppType> {                                                       \
        static constexpr NetValueType kType = NetValueType::Tag;                         \
        static const Stored* From(const NetValue& value) { return value.As<Stored>(); } \
    };

MARVOLT_NET_VALUE_CAST(std::int32_t, std::int32_t, Int)
MARVOLT_NET_VALUE_CAST(float, float, Float)
MARVOLT_NET_VALUE_CAST(bool, bool, Bool)
MARVOLT_NET_VALUE_CAST(std::string, std::string, String)
MARVOLT_NET_VALUE_CAST(Vector3, Vector3, Vector3)
MARVOLT_NET_VALUE_CAST(Quaternion, Quaternion, Quaternion)
MARVOLT_NET_VALUE_CAST(NetValue::Bytes, NetValue::Bytes, Bytes)

#undef MARVOLT_NET_VALUE_CAST

}  // namespace engine
