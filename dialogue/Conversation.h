#pragma once
// One line of a dialogue: who speaks (a character of the colony, or the player's own robot),
// the localization key of what they say, and, for a yes/no question, what each answer does.
#include <string>

#include "audio/SFXType.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Callbacks.h"

namespace Dialogues {

struct Conversation {
    // The character speaks (the dialogue's portrait); false: the player's robot.
    bool isCharacter = false;
    // The localization key of the line's text, e.g. "thank_you".
    std::string sentance;
    // Carried with the line; the dialogue box does not play it.
    Managers::SFXType sfxType = Managers::SFXType::Null;
    // The line asks a yes/no question: the box shows the answers and waits for one.
    bool isYNQuestion = false;
    engine::Callbacks answerYes, answerNo;
    MARVOLT_FIELDS(Conversation, isCharacter, sentance, sfxType, isYNQuestion, answerYes, answerNo)
};

}  // namespace Dialogues
