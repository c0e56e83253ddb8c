#pragma once
// The envelope of every JSON answer of the web service; the keys are the field names exactly.
// The request frame never looks at Status, code, Errors or Message: each caller decides.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Reflect.h"

namespace Api {

template <typename T>
struct TavlenApiResponse {
    bool Status = false;
    std::int64_t code = 0;
    std::vector<std::string> Errors;
    std::string Message;
    T Result{};

    bool operator==(const TavlenApiResponse&) const = default;

    MARVOLT_FIELDS(TavlenApiResponse, Status, code, Errors, Message, Result)
};

}  // namespace Api
