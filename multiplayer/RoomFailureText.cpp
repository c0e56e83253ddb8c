/*
 * Turns a failed room request into a line to show, in two steps: a KeyOf overload maps the reason
 * to a text key, and Text looks that key up or returns the caller's fallback. For the game's own
 * reasons EnglishOf can supply that fallback.
 */
#include "multiplayer/RoomFailureText.h"

#include "localization/LocalizationManager.h"

namespace Managers {

const char* RoomFailureText::KeyOf(engine::RoomErrorCode code) {
    switch (code) {
        case engine::RoomErrorCode::RoomFull: return "room_error_full";
        case engine::RoomErrorCode::RoomNotFound: return "room_error_not_found";
        case engine::RoomErrorCode::RoomExists: return "room_error_exists";
        case engine::RoomErrorCode::RoomClosed: return "room_error_closed";
        case engine::RoomErrorCode::NoMatchingRoom: return "room_error_no_open_room";
        case engine::RoomErrorCode::TooManyRooms: return "room_error_service_full";
        case engine::RoomErrorCode::VersionMismatch: return "room_error_update_game";
        // Catches the codes not listed above, so a code added later still gets a readable text.
        default: return "room_error_other";
    }
}

const char* RoomFailureText::KeyOf(Local reason) {
    switch (reason) {
        case Local::NoLevelChosen: return "room_error_no_level";
        case Local::AlreadyInRoom: return "room_error_in_room";
        case Local::Busy: return "room_error_busy";
        case Local::NotConnected: return "room_error_not_connected";
    }
    // The switch has no default, which lets a compiler warn when a new reason lacks a case; this
    // line serves values outside the enum.
    return "room_error_other";
}

const char* RoomFailureText::EnglishOf(Local reason) {
    switch (reason) {
        case Local::NoLevelChosen: return "No online level was chosen";
        case Local::AlreadyInRoom: return "Already in a room";
        case Local::Busy: return "The room service is busy with another request";
        case Local::NotConnected: return "Not connected to the room service";
    }
    return "";
}

std::string RoomFailureText::Text(const char* key, std::string_view fallback) {
    LocalizationManager* texts = LocalizationManager::instance.Get();
    // The fallback is copied into a string of its own, so the result does not depend on the
    // caller's buffer.
    if (!texts) return std::string(fallback);
    return texts->GetLocalizedTextValue(key, fallback);
}

}  // namespace Managers
