#pragma once
// A collectable that the player has picked up: its scene id and when (the decimal text of a
// 64-bit binary date, see DateTime.h), kept in the save record's `collectedItems`.
#include <string>

#include "core/DateTime.h"
#include "engine/data/Reflect.h"

namespace Inventory {

struct CollectedItem {
    int collectableID = 0;
    std::string completedAt;

    CollectedItem() = default;
    CollectedItem(int id, std::string at) : collectableID(id), completedAt(std::move(at)) {}

    // When it was picked up; a text that is not a number is logged and gives the current local time.
    Helpers::DateTime GetCompletedAt() const;

    bool operator==(const CollectedItem&) const = default;

    MARVOLT_FIELDS(CollectedItem, collectableID, completedAt)
};

}  // namespace Inventory
