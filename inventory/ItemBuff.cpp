/*
 * Draws a bonus's value between its bounds, at construction and on request.
 */
#include "inventory/ItemBuff.h"

#include "engine/services/RandomSource.h"

ItemBuff::ItemBuff(int min, int max) : min(min), max(max) { GenerateField(); }

void ItemBuff::GenerateField() { value = engine::RandomSource::Range(min, max); }
