#pragma once
// The answer to "action/log"; the game reads only whether the exchange succeeded.
#include <string>

#include "api/TavlenApiResponse.h"

namespace Api {

using LogActionResponse = TavlenApiResponse<std::string>;

}  // namespace Api
