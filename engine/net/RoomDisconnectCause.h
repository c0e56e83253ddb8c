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
};

const char* RoomDisconnectCauseName(RoomDisconnectCause cause);

}  // namespace engine
