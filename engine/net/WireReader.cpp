/*
 * Decodes fields from a byte span through one cursor, offset_. Every read ends in Take, which
 * checks the bytes left and moves the cursor; integers build on it, and floats, bools, strings and
 * lists build on the integers. Lengths and counts are 16-bit prefixes checked against a limit
 * before their contents are read. Fail records the first error, after which Take refuses
 * everything, so callers can read a whole message and test Ok() once at the end. A failed read may
 * leave its output partly filled, so decoded data counts only while Ok() holds.
 */
#include "engine/net/WireReader.h"

#include <bit>
#include <cmath>

#include <fmt/format.h>

#include "engine/net/RoomProtocol.h"

namespace engine {

// On failure neither the cursor nor the pointer moves. The subtraction cannot wrap because offset_
// grows only by amounts that fit: with 10 bytes and offset 8, asking for 4 finds 2 left and
// reports 2 bytes missing.
bool WireReader::Take(std::size_t n, const std::uint8_t*& at) {
    if (!Ok()) return false;
    if (bytes_.size() - offset_ < n) {
        Fail(fmt::format("the message ends {} bytes early", n - (bytes_.size() - offset_)));
        return false;
    }
    at = bytes_.data() + offset_;
    offset_ += n;
    return true;
}

void WireReader::U8(std::uint8_t& v) {
    const std::uint8_t* at = nullptr;
    if (Take(1, at)) v = at[0];
}

void WireReader::U16(std::uint16_t& v) {
    const std::uint8_t* at = nullptr;
    if (Take(2, at)) v = static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

void WireReader::U32(std::uint32_t& v) {
    const std::uint8_t* at = nullptr;
    if (!Take(4, at)) return;
    // Each byte is widened to unsigned first; shifting a promoted int by 24 could reach its sign
    // bit.
    v = std::uint32_t{at[0]} | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) |
        (std::uint32_t{at[3]} << 24);
}

void WireReader::I32(std::int32_t& v) {
    std::uint32_t raw = 0;
    U32(raw);
    if (Ok()) v = static_cast<std::int32_t>(raw);
}

void WireReader::F32(float& v) {
    std::uint32_t raw = 0;
    U32(raw);
    if (!Ok()) return;
    const float f = std::bit_cast<float>(raw);
    // Checked before the assignment, so a NaN or infinity never reaches v.
    if (!std::isfinite(f)) return Fail("a float is not finite");
    v = f;
}

void WireReader::Bool(bool& v) {
    std::uint8_t raw = 0;
    U8(raw);
    if (!Ok()) return;
    if (raw > 1) return Fail(fmt::format("a bool holds {}", raw));
    v = raw == 1;
}

void WireReader::Name(std::string& s) { String(s, RoomProtocol::kMaxNameBytes); }

void WireReader::Text(std::string& s) { String(s, RoomProtocol::kMaxTextBytes); }

void WireReader::Position(Vector3& v) {
    F32(v.x);
    F32(v.y);
    F32(v.z);
}

void WireReader::Rotation(Quaternion& q) {
    F32(q.x);
    F32(q.y);
    F32(q.z);
    F32(q.w);
}

void WireReader::ByteArray(NetValue::Bytes& v) {
    std::uint16_t n = 0;
    U16(n);
    // The Ok() test keeps the first error; if the length itself was missing, n is still 0 and Take
    // below refuses.
    if (Ok() && n > RoomProtocol::kMaxBytesValue) {
        return Fail(fmt::format("a byte array of {} bytes exceeds {}", n, RoomProtocol::kMaxBytesValue));
    }
    const std::uint8_t* at = nullptr;
    if (Take(n, at)) v.assign(at, at + n);
}

namespace {
// T is deduced from the reader method passed in. A failed read still returns a NetValue, holding
// whatever the local has by then, so the result needs an Ok() check.
template <typename T>
NetValue ReadAs(WireReader& r, void (WireReader::*read)(T&)) {
    T v{};
    (r.*read)(v);
    return NetValue(std::move(v));
}
}  // namespace

void WireReader::Value(NetValue& v) {
    std::uint8_t tag = 0;
    U8(tag);
    if (!Ok()) return;
    // The tag picks the payload type and must agree with what WireWriter::Value wrote. An unlisted
    // tag falls out of the switch and fails, leaving v unchanged.
    switch (static_cast<NetValueType>(tag)) {
        case NetValueType::Int: v = ReadAs(*this, &WireReader::I32); return;
        case NetValueType::Float: v = ReadAs(*this, &WireReader::F32); return;
        case NetValueType::Bool: v = ReadAs(*this, &WireReader::Bool); return;
        case NetValueType::String: v = ReadAs(*this, &WireReader::Text); return;
        case NetValueType::Vector3: v = ReadAs(*this, &WireReader::Position); return;
        case NetValueType::Quaternion: v = ReadAs(*this, &WireReader::Rotation); return;
        case NetValueType::Bytes: v = ReadAs(*this, &WireReader::ByteArray); return;
    }
    Fail(fmt::format("unknown value type {}", tag));
}

void WireReader::Values(std::vector<NetValue>& values) {
    values.clear();
    const std::size_t n = Count(RoomProtocol::kMaxArguments);
    // Stops at the first failure, so the last element may be a half-read one.
    for (std::size_t i = 0; i < n && Ok(); ++i) Value(values.emplace_back());
}

void WireReader::Properties(NetProperties& table) {
    table.clear();
    const std::size_t n = Count(RoomProtocol::kMaxProperties);
    for (std::size_t i = 0; i < n && Ok(); ++i) {
        std::string key;
        NetValue value;
        Name(key);
        Value(value);
        // Must precede the insertion, or a half-read entry would enter the table.
        if (!Ok()) return;
        if (key.empty()) return Fail("a property key is empty");
        // emplace refuses an existing key, so a repeat fails the message instead of silently
        // keeping one of the two values.
        if (!table.emplace(std::move(key), std::move(value)).second) return Fail("a property key repeats");
    }
}

void WireReader::Names(std::vector<std::string>& names, std::size_t max) {
    names.clear();
    const std::size_t n = Count(max);
    for (std::size_t i = 0; i < n && Ok(); ++i) Name(names.emplace_back());
}

void WireReader::String(std::string& s, std::size_t max) {
    std::uint16_t n = 0;
    U16(n);
    if (Ok() && n > max) return Fail(fmt::format("a string of {} bytes exceeds {}", n, max));
    const std::uint8_t* at = nullptr;
    if (!Take(n, at)) return;
    s.assign(reinterpret_cast<const char*>(at), n);
    // Runs on the copied text, so s already holds the bad bytes when this fails.
    if (!IsValidUtf8(s)) Fail("a string is not valid UTF-8");
}

// Returns 0 on failure, so the callers' loops do not run.
std::size_t WireReader::Count(std::size_t max) {
    std::uint16_t n = 0;
    U16(n);
    if (!Ok()) return 0;
    if (n > max) {
        Fail(fmt::format("a list of {} entries exceeds {}", n, max));
        return 0;
    }
    return n;
}

void WireReader::Fail(std::string_view reason) {
    // The offset is where the cursor stands, which is past a field that was read and then
    // rejected: a bool of 2 at byte 4 is reported at byte 5.
    if (Ok()) error_ = fmt::format("at byte {}: {}", offset_, reason);
}

bool WireReader::IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (lead < 0x80) { ++i; continue; }
        if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
        else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
        else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
        else return false;
        // A sequence needs extra + 1 bytes: E2 82 at the end has 2 left with extra 2, so it is cut
        // short and refused.
        if (s.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace engine
