#pragma once
// The account a sign-in reached: its id and the user name on it.
#include <string>

#include "engine/data/Reflect.h"

namespace Api {

struct LoginResult {
    int user_id = 0;
    std::string name;

    MARVOLT_FIELDS(LoginResult, user_id, name)
};

}  // namespace Api
