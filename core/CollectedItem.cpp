/*
 * Reads the stored pick-up time back as a date. The fallback is not stored, so each call on an
 * unreadable text logs again and gives the time of that call.
 */
#include "core/CollectedItem.h"

#include "engine/log/Debug.h"

namespace Inventory {

Helpers::DateTime CollectedItem::GetCompletedAt() const {
    if (auto parsed = Helpers::DateTime::ParseBinaryText(completedAt)) return *parsed;
    engine::Debug::LogErrorf("The collected item {} has the time \"{}\", which is not a binary date; using the current time",
                             collectableID, completedAt);
    return Helpers::DateTime::Now();
}

}  // namespace Inventory
