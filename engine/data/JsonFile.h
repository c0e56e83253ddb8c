#pragma once
// Reading a whole JSON file of the authored data (scenes, prefabs, asset records).
#include <filesystem>
#include <string>

#include "engine/data/JsonTypes.h"

namespace engine {

class JsonFile {
public:
    // False, with the reason in *error, if the file cannot be read or is not JSON.
    static bool Load(const std::filesystem::path& path, Json& out, std::string* error = nullptr);
};

}  // namespace engine
