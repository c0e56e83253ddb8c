#pragma once
// A dialogue authored once as an asset and used from several places (a character's branches,
// the answers of a question window). Assets are read-only at run time: a caller that wants other
// closing calls copies `dialogue` and changes the copy.
#include "dialogue/Dialogue.h"
#include "engine/data/Asset.h"

namespace Dialogues {

struct DialogueSO : engine::Asset {
    Dialogue dialogue;
    MARVOLT_FIELDS_WITH_BASE(DialogueSO, engine::Asset, dialogue)
};

}  // namespace Dialogues
