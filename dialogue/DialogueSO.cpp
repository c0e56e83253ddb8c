/*
 * Registers the dialogue record as an asset type through the macro.
 */
#include "dialogue/DialogueSO.h"

#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(Dialogues::DialogueSO)
