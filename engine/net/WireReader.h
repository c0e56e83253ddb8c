#pragma once
// Reads the protocol's little-endian fields from a received message without ever trusting the
// sender: every length and count is checked against RoomProtocol's bounds and against the bytes
// that are left, strings must be UTF-8, floats finite, bools 0 or 1, enums in range. The first
// failure sticks (Ok() turns false, Error() says what and where) and every later read is a no-op.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/NetProperties.h"
#include "engine/net/NetValue.h"

namespace engine {

class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    void U8(std::uint8_t& v);
    void U16(std::uint16_t& v);
    void U32(std::uint32_t& v);
    void I32(std::int32_t& v);
    void F32(float& v);
    void Bool(bool& v);
    void Name(std::string& s);
    void Text(std::string& s);
    void Position(Vector3& v);
    void Rotation(Quaternion& q);
    void ByteArray(NetValue::Bytes& v);
    void Value(NetValue& v);
    void Values(std::vector<NetValue>& values);
    void Properties(NetProperties& table);
    void Names(std::vector<std::string>& names, std::size_t max);

    template <typename E>
    void Enum(E& e, E first, E last) {
        std::uint8_t raw = 0;
        U8(raw);
        if (!Ok()) return;
        if (raw < static_cast<std::uint8_t>(first) || raw > static_cast<std::uint8_t>(last)) {
            return Fail("an enumeration value is out of range");
        }
        e = static_cast<E>(raw);
    }
    template <typename T>
    void Record(T& record) { T::Fields(record, *this); }
    template <typename T>
    void Records(std::vector<T>& list, std::size_t max) {
        list.clear();
        const std::size_t n = Count(max);
        for (std::size_t i = 0; i < n && Ok(); ++i) {
            T item;
            Record(item);
            list.push_back(std::move(item));
        }
    }

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }
    std::size_t Offset() const { return offset_; }
    void Fail(std::string_view reason);

    static bool IsValidUtf8(std::string_view s);

private:
    bool Take(std::size_t n, const std::uint8_t*& at);
    void String(std::string& s, std::size_t max);
    std::size_t Count(std::size_t max);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::string error_;
};

}  // namespace engine
