/*
 * Tests the binary encoding of room messages from both ends. The sample messages, one or more of
 * every type, go through round trips, truncation, trailing bytes and channel choice. Packets that
 * the encoder would refuse to make are written by hand with the Append helpers and must be turned
 * down with a fitting reason. The encoder has to apply the same bounds, and the seed files of the
 * fuzz corpus must decode and encode back to the same bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "SampleMessages.h"
#include "engine/net/RoomMessageCodec.h"
#include "engine/net/RoomProtocol.h"
#include "engine/net/WireReader.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first: 0x0102 is written as 02 01.
void AppendLe16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Low half first, so 0x01020304 becomes 04 03 02 01.
void AppendLe32(Bytes& b, std::uint32_t v) {
    AppendLe16(b, static_cast<std::uint16_t>(v));
    AppendLe16(b, static_cast<std::uint16_t>(v >> 16));
}

// The length counts bytes, not characters, and no terminator follows. Neither the name bound nor
// UTF-8 is checked, which lets the cases below write strings the encoder refuses.
void AppendString(Bytes& b, std::string_view s) {
    AppendLe16(b, static_cast<std::uint16_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

void AppendFloat(Bytes& b, float f) {
    std::uint32_t raw;
    // Copies the bits unchanged, so NaN and infinity reach the packet as they are.
    std::memcpy(&raw, &f, 4);
    AppendLe32(b, raw);
}

// A packet that decodes gives "<accepted>", which contains none of the expected reasons, so a
// wrongly accepted packet fails the search and shows up in the output.
std::string DecodeError(const Bytes& packet) {
    std::string error;
    auto message = RoomMessageCodec::Decode(packet, &error);
    return message ? std::string("<accepted>") : error;
}

}  // namespace

// The other tests loop over the samples and would silently pass over a type without one. Comparing
// the distinct variant indexes with the size of the variant makes a new message type fail here
// until it has a sample.
TEST(RoomMessageCodec, SamplesCoverEveryMessageType) {
    std::set<std::size_t> kinds;
    for (const RoomMessage& m : rooms_test::SampleMessages()) kinds.insert(m.index());
    EXPECT_EQ(kinds.size(), std::variant_size_v<RoomMessage>);
}

TEST(RoomMessageCodec, EveryMessageSurvivesARoundTrip) {
    for (const RoomMessage& sent : rooms_test::SampleMessages()) {
        const char* name = RoomMessageTypeName(RoomMessageCodec::TypeOf(sent));
        std::string error;
        const Bytes packet = RoomMessageCodec::Encode(sent, &error);
        // An empty packet is how Encode reports failure, since even the smallest message has its
        // type byte.
        ASSERT_FALSE(packet.empty()) << name << ": " << error;
        auto received = RoomMessageCodec::Decode(packet, &error);
        ASSERT_TRUE(received.has_value()) << name << ": " << error;
        EXPECT_TRUE(*received == sent) << name;
    }
}

// Whatever a message is cut to, the decoder says no instead of reading past the end.
TEST(RoomMessageCodec, EveryTruncationOfEveryMessageIsRejected) {
    for (const RoomMessage& sent : rooms_test::SampleMessages()) {
        const Bytes packet = RoomMessageCodec::Encode(sent);
        // Runs from the empty packet up to one byte short of the whole, so the complete message is
        // left out.
        for (std::size_t n = 0; n < packet.size(); ++n) {
            const Bytes cut(packet.begin(), packet.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(RoomMessageCodec::Decode(cut), std::nullopt)
                << RoomMessageTypeName(RoomMessageCodec::TypeOf(sent)) << " cut to " << n << " bytes";
        }
    }
}

// The decoder must use up the packet exactly; a single extra zero byte is enough for a refusal.
TEST(RoomMessageCodec, TrailingBytesAreRejected) {
    for (const RoomMessage& sent : rooms_test::SampleMessages()) {
        Bytes packet = RoomMessageCodec::Encode(sent);
        packet.push_back(0);
        EXPECT_NE(DecodeError(packet).find("left over"), std::string::npos)
            << RoomMessageTypeName(RoomMessageCodec::TypeOf(sent));
    }
}

// The byte layout the protocol document promises: a type byte, then little-endian fields,
// strings as a 16-bit length and UTF-8 bytes, values as a tag and a payload.
TEST(RoomMessageCodec, LayoutIsLittleEndianWithLengthPrefixedStrings) {
    // Type 4, length 2 as two bytes, then the text without a terminator.
    EXPECT_EQ(RoomMessageCodec::Encode(JoinRoom{"ab"}), (Bytes{4, 2, 0, 'a', 'b'}));
    EXPECT_EQ(RoomMessageCodec::Encode(DestroyObject{0x01020304}), (Bytes{13, 4, 3, 2, 1}));
    // Type 10, one entry, key length 1, 'R', value tag 1, then -2 as a 32-bit two's complement
    // number with its low byte first.
    EXPECT_EQ(RoomMessageCodec::Encode(SetPlayerProperties{{{"R", NetValue(-2)}}}),
              (Bytes{10, 1, 0, 1, 0, 'R', 1, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(RoomMessageCodec::Encode(SetRoomFlags{true, false}), (Bytes{8, 1, 0}));
}

TEST(RoomMessageCodec, StateTravelsOnTheStreamChannelAndEverythingElseReliably) {
    for (const RoomMessage& m : rooms_test::SampleMessages()) {
        const RoomMessageType type = RoomMessageCodec::TypeOf(m);
        const bool stream = type == RoomMessageType::SendState || type == RoomMessageType::StateReceived;
        EXPECT_EQ(RoomMessageCodec::ChannelOf(m), stream ? RoomProtocol::kStreamChannel : RoomProtocol::kReliableChannel)
            << RoomMessageTypeName(type);
    }
}

struct HostileCase {
    const char* what;
    Bytes packet;
    const char* expectedError;
};

// Each packet is meant to break one rule and keep the others, so the expected text shows which
// check refused it. The first byte is the message type.
std::vector<HostileCase> HostileCases() {
    std::vector<HostileCase> cases;
    // Takes the bytes by value, so a named packet is copied and can be reused afterwards, as tag0
    // is.
    auto add = [&](const char* what, Bytes b, const char* expected) { cases.push_back({what, std::move(b), expected}); };

    add("empty packet", {}, "empty");
    add("type 0", {0}, "unknown message type 0");
    add("type between requests and events", {63}, "unknown message type 63");
    add("type past the last event", {200, 1, 2}, "unknown message type 200");

    Bytes longName{4};
    AppendString(longName, std::string(RoomProtocol::kMaxNameBytes + 1, 'x'));
    add("room name one byte over the bound", longName, "exceeds 64");

    // Claims 65535 bytes and brings none. The expected reason is the bound, so the length has to
    // be judged before the decoder looks for the bytes.
    Bytes hugeLength{4};
    AppendLe16(hugeLength, 0xFFFF);
    add("string length far beyond the packet", hugeLength, "exceeds");

    // The claimed 10 bytes are within the name bound, and one is there, so the packet ends 9
    // early.
    Bytes claimsMore{4};
    AppendLe16(claimsMore, 10);
    claimsMore.push_back('a');
    add("string shorter than its length", claimsMore, "ends 9 bytes early");

    // No entries follow the count of 33, so it must be refused before the first entry is read.
    Bytes tooManyProps{7};
    AppendLe16(tooManyProps, RoomProtocol::kMaxProperties + 1);
    add("33 properties", tooManyProps, "33 entries exceeds 32");

    Bytes tag0{7};
    AppendLe16(tag0, 1);
    AppendString(tag0, "k");
    tag0.push_back(0);
    add("value tag 0", tag0, "unknown value type 0");

    // The tag is the last byte of tag0, so replacing it is enough. Tag 7, the byte array used
    // further down, is still known; 8 is not.
    Bytes tag8 = tag0;
    tag8.back() = 8;
    add("value tag 8", tag8, "unknown value type 8");

    Bytes emptyKey{7};
    AppendLe16(emptyKey, 1);
    AppendString(emptyKey, "");
    emptyKey.push_back(3);
    emptyKey.push_back(1);
    add("empty property key", emptyKey, "key is empty");

    // Both entries are the same, value included, and are still refused: a key may appear once.
    Bytes repeatedKey{7};
    AppendLe16(repeatedKey, 2);
    for (int i = 0; i < 2; ++i) {
        AppendString(repeatedKey, "Level");
        repeatedKey.push_back(1);
        AppendLe32(repeatedKey, 1);
    }
    add("property key twice", repeatedKey, "repeats");

    // The first coordinate is a good 1 and the packet ends after the bad second one, so the
    // refusal must come as that float is read.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Bytes p{12};
        AppendLe32(p, 1001);
        AppendString(p, "Rock");
        AppendFloat(p, 1);
        AppendFloat(p, bad);
        add(std::isnan(bad) ? "NaN position" : "infinite position", p, "not finite");
    }

    add("bool holding 2", {8, 2, 0}, "bool holds 2");

    // The argument count of 0 completes the call, which leaves the target byte as the one thing
    // wrong.
    Bytes badTarget{11};
    AppendLe32(badTarget, 5);
    AppendString(badTarget, "Push");
    badTarget.push_back(3);
    AppendLe16(badTarget, 0);
    add("remote call target 3", badTarget, "out of range");

    Bytes tooManyArgs{11};
    AppendLe32(tooManyArgs, 5);
    AppendString(tooManyArgs, "Push");
    tooManyArgs.push_back(1);
    AppendLe16(tooManyArgs, RoomProtocol::kMaxArguments + 1);
    add("17 arguments", tooManyArgs, "17 entries exceeds 16");

    // One value with all its 16385 bytes present, so it is refused for its size and not for being
    // cut short.
    Bytes bigBlob{15};
    AppendLe32(bigBlob, 1001);
    AppendLe16(bigBlob, 1);
    bigBlob.push_back(7);
    AppendLe16(bigBlob, RoomProtocol::kMaxBytesValue + 1);
    bigBlob.resize(bigBlob.size() + RoomProtocol::kMaxBytesValue + 1, 0);
    add("byte array over the bound", bigBlob, "byte array of 16385 bytes");

    // The length prefix is right each time and only the text is bad. C0 80 is a two-byte form of
    // U+0000, ED A0 80 stands for U+D800, and D9 opens a two-byte sequence that never gets its
    // second byte.
    for (auto [what, text] : {std::pair{"overlong UTF-8", std::string("\xC0\x80")},
                              std::pair{"lone continuation byte", std::string("a\x80")},
                              std::pair{"UTF-16 surrogate", std::string("\xED\xA0\x80")},
                              std::pair{"cut multibyte sequence", std::string("\xD9")}}) {
        Bytes p{9};
        AppendString(p, text);
        add(what, p, "not valid UTF-8");
    }

    Bytes tooManyRooms{67, 0};
    AppendLe16(tooManyRooms, RoomProtocol::kMaxRoomsPerList + 1);
    add("17 rooms in one list", tooManyRooms, "17 entries exceeds 16");

    add("error code 0", {65, 4, 0, 0, 0}, "out of range");
    add("operation that is an event", {65, 64, 3, 0, 0}, "out of range");

    // The first byte is set because type 0 would be refused as unknown; with it, the size is what
    // remains to object to.
    Bytes oversized(RoomProtocol::kMaxMessageBytes + 1, 0);
    oversized[0] = 14;
    add("packet over the message bound", oversized, "exceed the limit");
    return cases;
}

TEST(RoomMessageCodec, HostileMessagesAreRejectedWithAReason) {
    for (const HostileCase& c : HostileCases()) {
        const std::string error = DecodeError(c.packet);
        EXPECT_NE(error.find(c.expectedError), std::string::npos) << c.what << " gave: " << error;
    }
}

// The sender learns of a bad message at once: Encode gives an empty packet and the reason, with
// the same wording the decoder uses.
TEST(RoomMessageCodec, EncoderRefusesWhatTheDecoderWouldReject) {
    struct Case {
        const char* what;
        RoomMessage message;
        const char* expectedError;
    };
    const std::vector<Case> cases = {
        {"nickname over the bound", SetNickname{std::string(65, 'n')}, "exceeds 64"},
        {"NaN in a value", SetPlayerProperties{{{"x", NetValue(std::numeric_limits<float>::quiet_NaN())}}}, "not finite"},
        {"invalid UTF-8", LoadScene{"\xFF"}, "not valid UTF-8"},
        {"empty key", SetRoomProperties{{{"", NetValue(1)}}}, "key is empty"},
        {"17 arguments", RemoteCall{5, "Push", RpcTarget::All, std::vector<NetValue>(17, NetValue(1))}, "exceeds 16"},
        {"17 listed keys", CreateRoom{"r", "", 2, true, true, {}, std::vector<std::string>(17, "k")}, "exceeds 16"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(RoomMessageCodec::Encode(c.message, &error).empty()) << c.what;
        EXPECT_NE(error.find(c.expectedError), std::string::npos) << c.what << " gave: " << error;
    }
}

// Sixteen arguments of 16384 bytes each come to 262144 bytes of payload alone.
TEST(RoomMessageCodec, EncoderRefusesAMessageOverTheSizeBound) {
    // Each value stays within its own bound; together they pass the message's.
    std::vector<NetValue> args(RoomProtocol::kMaxArguments, NetValue(NetValue::Bytes(RoomProtocol::kMaxBytesValue)));
    std::string error;
    EXPECT_TRUE(RoomMessageCodec::Encode(RemoteCall{5, "Big", RpcTarget::All, args}, &error).empty());
    EXPECT_NE(error.find("exceed the limit"), std::string::npos) << error;
}

TEST(WireReader, Utf8Validation) {
    EXPECT_TRUE(WireReader::IsValidUtf8(""));
    EXPECT_TRUE(WireReader::IsValidUtf8("Robo_407"));
    EXPECT_TRUE(WireReader::IsValidUtf8("مرحبا"));
    EXPECT_TRUE(WireReader::IsValidUtf8("\xF0\x9F\x98\x80"));  // U+1F600, four bytes
    EXPECT_FALSE(WireReader::IsValidUtf8("\xF4\x90\x80\x80"));  // past U+10FFFF
    EXPECT_FALSE(WireReader::IsValidUtf8("\xE0\x80\xAF"));      // overlong '/'
    // A five-byte sequence, a form that UTF-8 does not have.
    EXPECT_FALSE(WireReader::IsValidUtf8("\xF8\x88\x80\x80\x80"));
}

// The seeds of the decoder's fuzz corpus stay valid messages, one of every type.
TEST(RoomMessageCodec, TheFuzzCorpusSeedsDecodeAndCoverEveryType) {
    const std::filesystem::path corpus = std::filesystem::path(MARVOLT_TEST_DATA) / ".." / "fuzz" / "corpus" / "room_message";
    std::set<RoomMessageType> types;
    // Each entry of the folder has to be a valid message, so a stray file there fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // Braces still pick the iterator range constructor here, since stream iterators don't
        // convert to bytes.
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        const auto message = RoomMessageCodec::Decode(bytes, &error);
        ASSERT_TRUE(message) << entry.path() << ": " << error;
        // Seeds must be exactly what the encoder writes today, so a change of the layout shows up
        // here even if the old bytes still decode.
        EXPECT_EQ(RoomMessageCodec::Encode(*message), bytes) << entry.path();
        types.insert(RoomMessageCodec::TypeOf(*message));
    }
    // Compares with the number of samples, so a second sample of one type would break this count.
    EXPECT_EQ(types.size(), rooms_test::SampleMessages().size()) << "one seed per message type";
}
