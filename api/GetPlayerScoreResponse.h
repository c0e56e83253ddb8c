#pragma once
// The web service's answer to the score request, in the service's envelope. The save record
// keeps the last one fetched (`GameData.myScore`); a record that never fetched one holds this
// object with every field at its default.
#include <cstdint>
#include <string>
#include <vector>

#include "api/GetPlayerScoreResult.h"
#include "engine/data/Reflect.h"
#include "engine/data/Utf8.h"

namespace Api {

struct GetPlayerScoreResponse {
    bool Status = false;
    std::int64_t code = 0;
    std::vector<std::string> Errors;
    std::string Message;
    GetPlayerScoreResult Result;

    // The service's texts are its own to size, and the save record keeps the answer: these keep
    // what it may put there well within a save file.
    static constexpr std::size_t kMaxTextBytes = 1024;
    static constexpr std::size_t kMaxErrors = 16;

    // Message and each error cut to kMaxTextBytes (at a character boundary), and no more than
    // kMaxErrors errors.
    void KeepWithinSaveLimits() {
        Message = std::string(engine::Utf8::Prefix(Message, kMaxTextBytes));
        if (Errors.size() > kMaxErrors) Errors.resize(kMaxErrors);
        for (std::string& error : Errors) error = std::string(engine::Utf8::Prefix(error, kMaxTextBytes));
    }

    bool operator==(const GetPlayerScoreResponse&) const = default;

    MARVOLT_FIELDS(GetPlayerScoreResponse, Status, code, Errors, Message, Result)
};

}  // namespace Api
