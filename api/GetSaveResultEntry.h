#pragma once
// One cloud-save entry as "home/getSave" returns it: its key and its value as text.
#include <string>

#include "engine/data/Reflect.h"

namespace Api {

struct GetSaveResultEntry {
    std::string key;
    std::string data;

    bool operator==(const GetSaveResultEntry&) const = default;

    MARVOLT_FIELDS(GetSaveResultEntry, key, data)
};

}  // namespace Api
