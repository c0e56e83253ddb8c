#pragma once
// What the service says it stored for a cloud-save upload; the game does not read it.
#include <string>

#include "engine/data/Reflect.h"

namespace Api {

struct SendSaveResult {
    std::string file;

    bool operator==(const SendSaveResult&) const = default;

    MARVOLT_FIELDS(SendSaveResult, file)
};

}  // namespace Api
