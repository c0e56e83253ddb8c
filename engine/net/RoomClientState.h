#pragma once
// Where a RoomClient stands with the room service.
namespace engine {

enum class RoomClientState {
    Disconnected,
    Connecting,  // the connection or the Hello is on its way
    Connected,   // welcomed, in no room (maybe in a lobby)
    Joining,     // a create or join is on its way
    InRoom,
    Leaving,     // a leave is on its way
};

const char* RoomClientStateName(RoomClientState state);

}  // namespace engine
