#pragma once
// Where the authored data lives: scenes/, prefabs/, data/ and the rest of assets/. The app sets
// the folder from --assets; by default it is the source tree's (MARVOLT_SOURCE_ASSETS).
#include <filesystem>

namespace engine {

class Assets {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
};

}  // namespace engine
