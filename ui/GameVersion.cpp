/*
 * Builds the version label from macros in the generated header; only the revision can be replaced
 * by a field, so GitCommitHash needs an instance and Version does not.
 */
#include "ui/GameVersion.h"

#include <fmt/format.h>

#include "ui/BuildRevision.h"  // generated in the build folder
#include "engine/data/AssetRegistry.h"

MARVOLT_ASSET(UI::GameVersion)

namespace UI {

std::string GameVersion::GitCommitHash() const { return gitCommitHash.empty() ? MARVOLT_BUILD_REVISION : gitCommitHash; }

std::string GameVersion::Version() { return MARVOLT_BUILD_VERSION; }

std::string GameVersion::Label() const { return fmt::format("{} ({})", Version(), GitCommitHash()); }

}  // namespace UI
