#pragma once
// One action of the learning-activity log, the body of "action/log": its type and a text with
// its details (as a rule a JSON object; "{}" when there are none).
#include <string>

#include "engine/data/Reflect.h"

namespace Api {

struct LogActionRequest {
    std::string type;
    std::string data;

    bool operator==(const LogActionRequest&) const = default;

    MARVOLT_FIELDS(LogActionRequest, type, data)
};

}  // namespace Api
