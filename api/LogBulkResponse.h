#pragma once
// The answer to "action/logBulk"; the game reads only whether the exchange succeeded.
#include <string>

#include "api/TavlenApiResponse.h"

namespace Api {

using LogBulkResponse = TavlenApiResponse<std::string>;

}  // namespace Api
