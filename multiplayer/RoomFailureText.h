#pragma once
// What a child reads when a room cannot be made or joined: the room service's refusals and the
// game's own reasons, each keyed to an Arabic text of the text table. The service's English
// message stays in the developer log; without a text table it is all there is to show.
#include <string>
#include <string_view>

#include "engine/net/RoomErrorCode.h"

namespace Managers {

class RoomFailureText {
public:
    // The game's own reasons for not sending a room request.
    enum class Local { NoLevelChosen, AlreadyInRoom, Busy, NotConnected };

    // The text-table key of a refusal; refusals a child cannot act on share one key.
    static const char* KeyOf(engine::RoomErrorCode code);
    static const char* KeyOf(Local reason);
    // The English line of the game's own reason (for the log, and without a text table).
    static const char* EnglishOf(Local reason);

    // The Arabic text of the key, or `fallback` when there is no text table or no such text.
    static std::string Text(const char* key, std::string_view fallback);
};

}  // namespace Managers
