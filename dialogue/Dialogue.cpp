/*
 * Builds one-line dialogues in code, moving the text in and leaving name, portrait and closing
 * calls empty.
 */
#include "dialogue/Dialogue.h"

namespace Dialogues {

Dialogue Dialogue::OneLine(std::string sentance, bool isCharacter) {
    Conversation line;
    line.sentance = std::move(sentance);
    line.isCharacter = isCharacter;
    Dialogue dialogue;
    dialogue.conversations.push_back(std::move(line));
    return dialogue;
}

}  // namespace Dialogues
