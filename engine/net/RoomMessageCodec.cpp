/*
 * Converts between RoomMessage and packet bytes, using each message type's Fields() for both
 * directions so that writing and reading follow one field order. Encode writes the type byte and
 * the fields, then checks the writer once; Decode reads the type byte, picks the variant
 * alternative whose kType matches and checks the reader once at the end. Failure comes back as an
 * empty result plus optional error text, which stays untouched on success.
 */
#include "engine/net/RoomMessageCodec.h"

#include <utility>

#include <fmt/format.h>

#include "engine/net/RoomProtocol.h"
#include "engine/net/WireReader.h"
#include "engine/net/WireWriter.h"

namespace engine {
namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Returns a message even when a field failed to read, so the caller must check reader.Ok() before
// using it.
template <typename T>
std::optional<RoomMessage> DecodeAs(WireReader& reader) {
    T message;
    T::Fields(message, reader);
    return RoomMessage(std::move(message));
}

// Finds the alternative whose kType is `type` and decodes it; nothing for an unknown type.
template <std::size_t... I>
std::optional<RoomMessage> DecodeType(RoomMessageType type, WireReader& reader, std::index_sequence<I...>) {
    std::optional<RoomMessage> result;
    bool known = false;
    auto tryOne = [&]<std::size_t K>() {
        using T = std::variant_alternative_t<K, RoomMessage>;
        // Once a type has matched, the remaining alternatives must not touch the reader, whose
        // bytes are already consumed.
        if (known || T::kType != type) return;
        known = true;
        result = DecodeAs<T>(reader);
    };
    (tryOne.template operator()<I>(), ...);
    if (!known) reader.Fail(fmt::format("unknown message type {}", static_cast<int>(type)));
    return result;
}

}  // namespace

std::vector<std::uint8_t> RoomMessageCodec::Encode(const RoomMessage& message, std::string* error) {
    WireWriter writer;
    std::visit(
        [&writer](const auto& m) {
            writer.U8(static_cast<std::uint8_t>(m.kType));
            std::decay_t<decltype(m)>::Fields(m, writer);
        },
        message);
    if (!writer.Ok()) {
        SetError(error, fmt::format("{}: {}", RoomMessageTypeName(TypeOf(message)), writer.Error()));
        return {};
    }
    // The size includes the type byte: 65536 bytes pass, 65537 are refused.
    if (writer.Size() > RoomProtocol::kMaxMessageBytes) {
        SetError(error, fmt::format("{}: {} bytes exceed the limit of {}", RoomMessageTypeName(TypeOf(message)),
                                    writer.Size(), RoomProtocol::kMaxMessageBytes));
        return {};
    }
    // Holds at least the type byte, so an empty vector can only mean failure.
    return writer.Data();
}

std::optional<RoomMessage> RoomMessageCodec::Decode(std::span<const std::uint8_t> packet, std::string* error) {
    if (packet.empty()) {
        SetError(error, "empty message");
        return std::nullopt;
    }
    if (packet.size() > RoomProtocol::kMaxMessageBytes) {
        SetError(error, fmt::format("{} bytes exceed the limit of {}", packet.size(), RoomProtocol::kMaxMessageBytes));
        return std::nullopt;
    }
    WireReader reader(packet);
    std::uint8_t typeByte = 0;
    reader.U8(typeByte);
    const auto type = static_cast<RoomMessageType>(typeByte);
    auto message = DecodeType(type, reader, std::make_index_sequence<std::variant_size_v<RoomMessage>>{});
    // Tested only while the reader is still Ok, so an unknown type is reported as such and not as
    // left-over bytes.
    if (reader.Ok() && !reader.AtEnd()) reader.Fail("bytes left over after the last field");
    if (!reader.Ok()) {
        // A message exists here if the type was known, even with broken fields, so the error can
        // name it; for an unknown type byte such as 200 the prefix is plain "message".
        SetError(error, fmt::format("{}: {}", message ? RoomMessageTypeName(type) : "message", reader.Error()));
        return std::nullopt;
    }
    return message;
}

RoomMessageType RoomMessageCodec::TypeOf(const RoomMessage& message) {
    return std::visit([](const auto& m) { return m.kType; }, message);
}

std::uint8_t RoomMessageCodec::ChannelOf(const RoomMessage& message) {
    const RoomMessageType type = TypeOf(message);
    // A new message type travels on the reliable channel unless it is added here.
    const bool stream = type == RoomMessageType::SendState || type == RoomMessageType::StateReceived;
    return stream ? RoomProtocol::kStreamChannel : RoomProtocol::kReliableChannel;
}

}  // namespace engine
