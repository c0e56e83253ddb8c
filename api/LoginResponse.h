#pragma once
// The answer to "home/login", in the envelope's five keys.
#include <cstdint>
#include <string>
#include <vector>

#include "api/LoginResult.h"
#include "engine/data/Reflect.h"

namespace Api {

struct LoginResponse {
    bool Status = false;
    std::int64_t code = 0;
    std::vector<std::string> Errors;
    std::string Message;
    LoginResult Result;

    MARVOLT_FIELDS(LoginResponse, Status, code, Errors, Message, Result)
};

}  // namespace Api
