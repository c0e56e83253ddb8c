#pragma once
// One bonus of an item: what it affects and by how much. The value is drawn uniformly with
// min <= value < max (max itself never; min when min = max).
#include "engine/data/Reflect.h"
#include "inventory/Attributes.h"

class ItemBuff {
public:
    Attributes stat = Attributes::Agility;
    int value = 0;

    ItemBuff() = default;
    // Stores both bounds and draws the value.
    ItemBuff(int min, int max);

    int Min() const { return min; }
    int Max() const { return max; }
    // Draws the value again.
    void GenerateField();
    // v += value.
    void AddValue(int& v) const { v += value; }

    bool operator==(const ItemBuff&) const = default;

private:
    int min = 0;
    int max = 0;

public:
    MARVOLT_FIELDS(ItemBuff, stat, value, min, max)
};
