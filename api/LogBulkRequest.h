#pragma once
// The body of "action/logBulk": {"logs":[{"time":..,"type":..,"data":..}, ...]}.
#include <vector>

#include "api/LogBulkEntry.h"
#include "engine/data/Reflect.h"

namespace Api {

struct LogBulkRequest {
    std::vector<LogBulkEntry> logs;

    MARVOLT_FIELDS(LogBulkRequest, logs)
};

}  // namespace Api
