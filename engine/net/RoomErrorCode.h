#pragma once
// Why the room service refused a request; travels in OperationFailed.
#include <cstdint>

namespace engine {

enum class RoomErrorCode : std::uint8_t {
    BadMessage = 1,       // the message could not be decoded, or came on the wrong channel
    NotAllowed = 2,       // the sender may not do this (not the master, not the owner, not greeted...)
    RoomFull = 3,
    RoomNotFound = 4,
    RoomExists = 5,
    RoomClosed = 6,
    NoMatchingRoom = 7,   // join at random found no open room with the expected properties
    TooManyRooms = 8,     // the server's room limit is reached
    InvalidRequest = 9,   // well formed but out of bounds (empty name, 0 players, table too big)
    VersionMismatch = 10,
    UnknownView = 11,
};

inline constexpr RoomErrorCode kLastRoomErrorCode = RoomErrorCode::UnknownView;

const char* RoomErrorCodeName(RoomErrorCode code);

}  // namespace engine
