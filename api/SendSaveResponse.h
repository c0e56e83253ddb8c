#pragma once
// The answer to "home/saveJson".
#include "api/SendSaveResult.h"
#include "api/TavlenApiResponse.h"

namespace Api {

using SendSaveResponse = TavlenApiResponse<SendSaveResult>;

}  // namespace Api
