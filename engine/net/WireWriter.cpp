/*
 * Encodes fields by appending to bytes_, in the layout WireReader expects. Multi-byte integers are
 * split down to U8, and the bulk copies of strings and byte arrays check Ok() themselves, so
 * nothing is appended after the first failure. Bytes written before it stay in the buffer, so
 * Data() is a complete message only while Ok() holds.
 */
#include "engine/net/WireWriter.h"

#include <bit>
#include <cmath>

#include <fmt/format.h>

#include "engine/net/RoomProtocol.h"
#include "engine/net/WireReader.h"

namespace engine {

void WireWriter::U8(std::uint8_t v) {
    if (Ok()) bytes_.push_back(v);
}

void WireWriter::U16(std::uint16_t v) {
    // Low half first: 0x1234 goes out as 34 12.
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
}

void WireWriter::U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v));
    U16(static_cast<std::uint16_t>(v >> 16));
}

void WireWriter::I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }

void WireWriter::F32(float v) {
    if (!std::isfinite(v)) return Fail("a float is not finite");
    U32(std::bit_cast<std::uint32_t>(v));
}

void WireWriter::Bool(bool v) { U8(v ? 1 : 0); }

void WireWriter::Name(const std::string& s) { String(s, RoomProtocol::kMaxNameBytes); }

void WireWriter::Text(const std::string& s) { String(s, RoomProtocol::kMaxTextBytes); }

void WireWriter::Position(const Vector3& v) {
    F32(v.x);
    F32(v.y);
    F32(v.z);
}

void WireWriter::Rotation(const Quaternion& q) {
    F32(q.x);
    F32(q.y);
    F32(q.z);
    F32(q.w);
}

namespace {
// Visitor that maps the type held by a NetValue to its write method; each pairing must mirror the
// matching case in WireReader::Value.
struct ValuePayload {
    WireWriter& w;
    void operator()(std::int32_t v) const { w.I32(v); }
    void operator()(float v) const { w.F32(v); }
    void operator()(bool v) const { w.Bool(v); }
    void operator()(const std::string& v) const { w.Text(v); }
    void operator()(const Vector3& v) const { w.Position(v); }
    void operator()(const Quaternion& v) const { w.Rotation(v); }
    void operator()(const NetValue::Bytes& v) const { w.ByteArray(v); }
};
}  // namespace

void WireWriter::ByteArray(const NetValue::Bytes& v) {
    // Checked before the cast to 16 bits, which would otherwise announce 65,540 bytes as 4.
    if (v.size() > RoomProtocol::kMaxBytesValue) {
        return Fail(fmt::format("a byte array of {} bytes exceeds {}", v.size(), RoomProtocol::kMaxBytesValue));
    }
    U16(static_cast<std::uint16_t>(v.size()));
    if (Ok()) bytes_.insert(bytes_.end(), v.begin(), v.end());
}

void WireWriter::Value(const NetValue& v) {
    // The tag goes first because the reader needs it to know how to read the payload.
    U8(static_cast<std::uint8_t>(v.Type()));
    std::visit(ValuePayload{*this}, v.Get());
}

void WireWriter::Values(const std::vector<NetValue>& values) {
    if (!Count(values.size(), RoomProtocol::kMaxArguments)) return;
    // Needs no Ok() test in the loop: after a failure the remaining writes append nothing.
    for (const NetValue& v : values) Value(v);
}

void WireWriter::Properties(const NetProperties& table) {
    if (!Count(table.size(), RoomProtocol::kMaxProperties)) return;
    for (const auto& [key, value] : table) {
        // The count is already in the buffer here, so this failure leaves a partial message.
        if (key.empty()) return Fail("a property key is empty");
        Name(key);
        Value(value);
    }
}

void WireWriter::Names(const std::vector<std::string>& names, std::size_t max) {
    if (!Count(names.size(), max)) return;
    for (const std::string& name : names) Name(name);
}

void WireWriter::String(const std::string& s, std::size_t max) {
    if (s.size() > max) return Fail(fmt::format("a string of {} bytes exceeds {}", s.size(), max));
    // Uses the reader's own check, so both ends agree on which text is valid.
    if (!WireReader::IsValidUtf8(s)) return Fail("a string is not valid UTF-8");
    U16(static_cast<std::uint16_t>(s.size()));
    if (Ok()) bytes_.insert(bytes_.end(), s.begin(), s.end());
}

// Writes the length prefix of a list. False also covers an earlier failure, so callers skip their
// entries.
bool WireWriter::Count(std::size_t n, std::size_t max) {
    if (n > max) {
        Fail(fmt::format("a list of {} entries exceeds {}", n, max));
        return false;
    }
    U16(static_cast<std::uint16_t>(n));
    return Ok();
}

void WireWriter::Fail(std::string reason) {
    // Keeps the first reason. It must not be empty, since Ok() tests for an empty error_.
    if (Ok()) error_ = std::move(reason);
}

}  // namespace engine
