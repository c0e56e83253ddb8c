#pragma once
// The body of "home/login". For a sign-in by phone number, `email` carries the number.
#include <string>

#include "engine/data/Reflect.h"

namespace Api {

struct LoginRequest {
    std::string email;
    std::string password;

    MARVOLT_FIELDS(LoginRequest, email, password)
};

}  // namespace Api
