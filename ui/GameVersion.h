#pragma once
// Which build this is: the game's version and the source revision it was built from. The build
// writes both (cmake/BuildRevision.cmake); an authored gitCommitHash, when set, names the
// revision instead (a build made outside a git checkout).
#include <string>

#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

namespace UI {

struct GameVersion : engine::Asset {
    std::string gitCommitHash;
    MARVOLT_FIELDS_WITH_BASE(GameVersion, engine::Asset, gitCommitHash)

    // The authored revision, else the build's ("unknown" outside a git checkout).
    std::string GitCommitHash() const;
    static std::string Version();
    // "1.0.0 (0123456789ab)": what the version label shows.
    std::string Label() const;
};

}  // namespace UI
