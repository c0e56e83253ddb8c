#pragma once
// One action of the bulk log queue with its state; the queue file holds a list of these.
#include <string>

#include "api/BulkEntryState.h"
#include "api/LogBulkEntry.h"
#include "engine/data/Reflect.h"

namespace Api {

struct LogQueueItem {
    LogBulkEntry entry;
    BulkEntryState state = BulkEntryState::Queued;
    // The entry's JSON text, made once by the queue (an entry never changes once queued): bulk
    // bodies and the queue file are put together from these texts. Not a field of the file.
    std::string entryText{};

    bool operator==(const LogQueueItem& other) const { return entry == other.entry && state == other.state; }

    MARVOLT_FIELDS(LogQueueItem, entry, state)
};

}  // namespace Api
