#pragma once
// The answer to "home/signup", in the envelope's five keys.
#include <cstdint>
#include <string>
#include <vector>

#include "api/CreateUserResult.h"
#include "engine/data/Reflect.h"

namespace Api {

struct CreateUserResponse {
    bool Status = false;
    std::int64_t code = 0;
    std::vector<std::string> Errors;
    std::string Message;
    CreateUserResult Result;

    MARVOLT_FIELDS(CreateUserResponse, Status, code, Errors, Message, Result)
};

}  // namespace Api
