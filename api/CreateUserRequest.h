#pragma once
// The body of "home/signup": the user name, the e-mail address (or phone number) and password.
#include <string>

#include "engine/data/Reflect.h"

namespace Api {

struct CreateUserRequest {
    std::string name;
    std::string email;
    std::string password;

    MARVOLT_FIELDS(CreateUserRequest, name, email, password)
};

}  // namespace Api
