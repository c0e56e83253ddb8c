#pragma once
// The account a sign-up made.
#include "engine/data/Reflect.h"

namespace Api {

struct CreateUserResult {
    int user_id = 0;

    MARVOLT_FIELDS(CreateUserResult, user_id)
};

}  // namespace Api
