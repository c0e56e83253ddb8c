#pragma once
// One picture answer of a question.
#include <string>

#include "engine/data/Reflect.h"

namespace Dialogues {

struct QuestionItem {
    // The answer's picture (a sprite of the assets).
    std::string sprite;
    // Carried with the asset (and the answer logs); not shown.
    std::string itemName;
    MARVOLT_FIELDS(QuestionItem, sprite, itemName)
};

}  // namespace Dialogues
