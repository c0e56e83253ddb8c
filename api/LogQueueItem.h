#pragma once
// One action of the bulk log queue with its state; the queue file holds a list of these.
#include "api/BulkEntryState.h"
#include "api/LogBulkEntry.h"
#include "engine/data/Reflect.h"

namespace Api {

struct LogQueueItem {
    LogBulkEntry entry;
    BulkEntryState state = BulkEntryState::Queued;

    bool operator==(const LogQueueItem&) const = default;

    MARVOLT_FIELDS(LogQueueItem, entry, state)
};

}  // namespace Api
