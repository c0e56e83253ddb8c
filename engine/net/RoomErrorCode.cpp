/*
 * Maps each refusal code to its enumerator's spelling as a static string, so callers need not free
 * or copy it.
 */
#include "engine/net/RoomErrorCode.h"

namespace engine {

const char* RoomErrorCodeName(RoomErrorCode code) {
    switch (code) {
        case RoomErrorCode::BadMessage: return "BadMessage";
        case RoomErrorCode::NotAllowed: return "NotAllowed";
        case RoomErrorCode::RoomFull: return "RoomFull";
        case RoomErrorCode::RoomNotFound: return "RoomNotFound";
        case RoomErrorCode::RoomExists: return "RoomExists";
        case RoomErrorCode::RoomClosed: return "RoomClosed";
        case RoomErrorCode::NoMatchingRoom: return "NoMatchingRoom";
        case RoomErrorCode::TooManyRooms: return "TooManyRooms";
        case RoomErrorCode::InvalidRequest: return "InvalidRequest";
        case RoomErrorCode::VersionMismatch: return "VersionMismatch";
        case RoomErrorCode::UnknownView: return "UnknownView";
    }
    // Reached by a number without an enumerator, such as 0 or 12 cast to the enum, and by an
    // enumerator added without a case.
    return "Unknown";
}

}  // namespace engine
