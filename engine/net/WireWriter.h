#pragma once
// Appends the protocol's little-endian fields to a byte buffer. It refuses (Ok() turns false,
// Error() says why) to write anything a WireReader would reject, so a bad value is caught by
// the sender instead of costing a round trip. Message structs list their fields once, in a
// static Fields(message, wire) that runs on a WireWriter to encode and a WireReader to decode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/NetProperties.h"
#include "engine/net/NetValue.h"

namespace engine {

class WireWriter {
public:
    void U8(std::uint8_t v);
    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void I32(std::int32_t v);
    void F32(float v);
    void Bool(bool v);
    void Name(const std::string& s);
    void Text(const std::string& s);
    void Position(const Vector3& v);
    void Rotation(const Quaternion& q);
    void ByteArray(const NetValue::Bytes& v);
    void Value(const NetValue& v);
    void Values(const std::vector<NetValue>& values);
    void Properties(const NetProperties& table);
    void Names(const std::vector<std::string>& names, std::size_t max);

    template <typename E>
    void Enum(const E& e, E /*first*/, E /*last*/) { U8(static_cast<std::uint8_t>(e)); }
    template <typename T>
    void Record(const T& record) { T::Fields(record, *this); }
    template <typename T>
    void Records(const std::vector<T>& list, std::size_t max) {
        if (!Count(list.size(), max)) return;
        for (const T& item : list) Record(item);
    }

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::vector<std::uint8_t>& Data() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    void String(const std::string& s, std::size_t max);
    bool Count(std::size_t n, std::size_t max);
    void Fail(std::string reason);

    std::vector<std::uint8_t> bytes_;
    std::string error_;
};

}  // namespace engine
