#pragma once
// The body of "home/score": no fields, so the body is exactly "{}".
#include "engine/data/Reflect.h"

namespace Api {

struct GetPlayerScoreRequest {
    MARVOLT_FIELDS(GetPlayerScoreRequest)
};

}  // namespace Api
