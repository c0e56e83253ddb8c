#pragma once
// The web service's answer to the score request, in the service's envelope. The save record
// keeps the last one fetched (`GameData.myScore`); a record that never fetched one holds this
// object with every field at its default.
#include <cstdint>
#include <string>
#include <vector>

#include "api/GetPlayerScoreResult.h"
#include "engine/data/Reflect.h"

namespace Api {

struct GetPlayerScoreResponse {
    bool Status = false;
    std::int64_t code = 0;
    std::vector<std::string> Errors;
    std::string Message;
    GetPlayerScoreResult Result;

    bool operator==(const GetPlayerScoreResponse&) const = default;

    MARVOLT_FIELDS(GetPlayerScoreResponse, Status, code, Errors, Message, Result)
};

}  // namespace Api
