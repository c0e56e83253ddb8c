#pragma once
// Turns the bodies of "action/log" and "action/logBulk" into records to store. A body is taken
// whole or not at all: one bad entry refuses the request and nothing of it is stored.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/web/StorageRecords.h"

namespace web {

class ActionLogReader {
public:
    // The "Time" header: decimal digits only, fitting a signed 64-bit number.
    static std::optional<std::int64_t> ParseTime(const std::string& text);
    // The service's clock in the same form: 100 ns ticks since 1 January of the year 1, UTC.
    static std::int64_t NowTicks();

    // {"type": "...", "data": "..."}; type must not be empty, data may be empty or null.
    static bool ReadLog(const std::string& device, std::int64_t requestTime, const std::string& body,
                        std::vector<ActionLogRecord>& out, std::string& error);
    // {"logs": [{"time": "...", "type": "...", "data": "..."}, ...]}; an entry's time may be
    // empty or null (the action failed before the service address was known).
    static bool ReadBulk(const std::string& device, std::int64_t requestTime, const std::string& body,
                         std::vector<ActionLogRecord>& out, std::string& error);
};

}  // namespace web
