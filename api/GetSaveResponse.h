#pragma once
// The answer to "home/getSave".
#include "api/GetSaveResult.h"
#include "api/TavlenApiResponse.h"

namespace Api {

using GetSaveResponse = TavlenApiResponse<GetSaveResult>;

}  // namespace Api
