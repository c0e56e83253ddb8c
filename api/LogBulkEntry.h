#pragma once
// An action waiting to be sent again: the "Time" value of its first, failed attempt (empty when
// it failed because the service address was not yet known), its type and its data.
#include <string>

#include "engine/data/Reflect.h"

namespace Api {

struct LogBulkEntry {
    std::string time;
    std::string type;
    std::string data;

    bool operator==(const LogBulkEntry&) const = default;

    MARVOLT_FIELDS(LogBulkEntry, time, type, data)
};

}  // namespace Api
