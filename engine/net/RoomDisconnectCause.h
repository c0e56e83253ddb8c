#pragma once
// Why a RoomClient's connection ended, as its listeners are told.
namespace engine {

enum class RoomDisconnectCause {
    ClientRequest,      // Disconnect() was called
    ServerUnreachable,  // the connection was never established
    ConnectionLost,     // the server stopped answering
    ServerShutdown,
    VersionMismatch,    // the server speaks another protocol version
    ProtocolViolation,  // the server removed the client for malformed, hostile or flooding traffic
    Idle,               // the server closed a connection that stayed outside a room too long
    TooManyConnections, // the server holds its most connections from this address
    ServerFull,         // the server holds its most connections in all
};

const char* RoomDisconnectCauseName(RoomDisconnectCause cause);

}  // namespace engine
