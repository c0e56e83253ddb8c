#pragma once
// A dialogue: a short, ordered list of lines, the speaking character's name and portrait, and
// the calls to make once the dialogue box has slid fully away after the last line. Authored in
// scene and asset data or built in code:
//
//   auto line = Dialogues::Dialogue::OneLine("after_flag", /*isCharacter*/ false);
//   line.afterHide.AddListener([] { ... });
//   hud->GetDialogueSystem()->SetDialogue(line);
#include <string>
#include <vector>

#include "dialogue/Conversation.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Callbacks.h"

namespace Dialogues {

struct Dialogue {
    // Carried with the record; the dialogue box does not read it.
    int dialogue_ID = 0;
    std::string characterName;
    // The character's portrait (a sprite of the assets).
    std::string characterAvatar;
    std::vector<Conversation> conversations;
    engine::Callbacks afterHide;
    MARVOLT_FIELDS(Dialogue, dialogue_ID, characterName, characterAvatar, conversations, afterHide)

    // A dialogue of one plain line (no question), as the game builds for narrator lines.
    static Dialogue OneLine(std::string sentance, bool isCharacter);
};

}  // namespace Dialogues
