/*
 * Holds the one assets folder path of the process, from a build-time macro or else "assets", until
 * SetRoot replaces it.
 */
#include "engine/data/Assets.h"

namespace engine {
namespace {

std::filesystem::path& RootPath() {
#ifdef MARVOLT_SOURCE_ASSETS
    static std::filesystem::path root = MARVOLT_SOURCE_ASSETS;
#else
    static std::filesystem::path root = "assets";
#endif
    return root;
}

}  // namespace

const std::filesystem::path& Assets::Root() { return RootPath(); }

void Assets::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

}  // namespace engine
