#pragma once
// One cloud-save entry sent to "home/saveJson": its key and its value as text.
#include <string>

#include "engine/data/Reflect.h"

namespace Api {

struct SendSaveRequest {
    std::string key;
    std::string data;

    MARVOLT_FIELDS(SendSaveRequest, key, data)
};

}  // namespace Api
