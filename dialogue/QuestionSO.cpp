/*
 * Registers the question record as an asset type through the macro.
 */
#include "dialogue/QuestionSO.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Dialogues::QuestionSO)
