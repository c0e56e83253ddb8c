#pragma once
// A request was refused; operation names it (0 when the message could not be decoded).
#include <cstdint>
#include <string>

#include "engine/net/RoomErrorCode.h"
#include "engine/net/RoomMessageType.h"

namespace engine {

struct OperationFailed {
    static constexpr RoomMessageType kType = RoomMessageType::OperationFailed;
    RoomMessageType operation = RoomMessageType{0};
    RoomErrorCode code = RoomErrorCode::BadMessage;
    std::string message;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Enum(m.operation, RoomMessageType{0}, RoomMessageType::SendState);
        w.Enum(m.code, RoomErrorCode::BadMessage, kLastRoomErrorCode);
        w.Text(m.message);
    }
    friend bool operator==(const OperationFailed&, const OperationFailed&) = default;
};

}  // namespace engine
