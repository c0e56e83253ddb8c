#pragma once
// The configuration document "marvolt.json": where the service's requests go and where the
// parents' portal is.
#include <string>

#include "engine/data/Reflect.h"

namespace Api {

struct GameDataJson {
    std::string api_url;
    std::string portal_url;

    MARVOLT_FIELDS(GameDataJson, api_url, portal_url)
};

}  // namespace Api
