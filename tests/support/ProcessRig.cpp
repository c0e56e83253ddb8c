/*
 * Changes process-wide engine state for a test and keeps a stack of closures that put it back. The
 * setters push their undo through AtExit, and the destructor runs the stack from the newest entry
 * to the oldest, so a setting changed twice ends at the value it had before the first change. The
 * data folder, device id and clock go back to their defaults, while the environment, asset
 * database and folders get back the value read before the change.
 */
#include "support/ProcessRig.h"

#include <stdlib.h>

#include "engine/data/AssetDatabase.h"
#include "engine/data/Assets.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/services/DeviceId.h"
#include "engine/services/UtcClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"

namespace testing_support {

ProcessRig::ProcessRig() {
    engine::Debug::SetEchoToStderr(false);
    UseDataFolder(data_.Path());
}

ProcessRig::~ProcessRig() {
    // The members are still alive while this body runs, so the undos can detach the statics from
    // shipped_ and data_ before those are destroyed.
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo) (*undo)();
}

void ProcessRig::UseDataFolder(const std::filesystem::path& folder) {
    engine::DataFolder::Set(folder);
    engine::PlayerPrefs::Reload();
    // One undo covers any number of folder changes, since it resets to the default and not to the
    // previous folder.
    if (dataFolderChanged_) return;
    dataFolderChanged_ = true;
    AtExit([] {
        engine::DataFolder::Set({});
        engine::PlayerPrefs::Reload();
    });
}

void ProcessRig::SetEnvironment(const char* name, std::optional<std::string> value) {
    // Copied into a string because the pointer from getenv may not survive the setenv below. An
    // empty optional records that the variable was unset.
    std::optional<std::string> previous;
    if (const char* now = ::getenv(name)) previous = now;
    // The closure keeps the `name` pointer, not its text, so pass a literal or something that
    // outlives the rig.
    AtExit([name, previous] { previous ? ::setenv(name, previous->c_str(), 1) : ::unsetenv(name); });
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
}

void ProcessRig::UseDeviceId(std::string id) {
    engine::DeviceId::Override(std::move(id));
    AtExit([] { engine::DeviceId::ClearOverride(); });
}

void ProcessRig::FixClock(std::chrono::system_clock::duration sinceEpoch) {
    engine::UtcClock::SetFixed(engine::UtcClock::TimePoint(sinceEpoch));
    AtExit([] { engine::UtcClock::Reset(); });
}

void ProcessRig::UseAssets(engine::AssetDatabase& database) {
    // The capture reads the current database now, before the next line replaces it.
    AtExit([previous = engine::AssetDatabase::Current()] { engine::AssetDatabase::SetCurrent(previous); });
    engine::AssetDatabase::SetCurrent(&database);
}

void ProcessRig::UseAssetsFolder(const std::filesystem::path& folder) {
    AtExit([previous = engine::Assets::Root()] {
        // Cached prefabs came from the test's folder and must not be served once the old root is
        // back.
        engine::Prefabs::ClearCache();
        engine::Assets::SetRoot(previous);
    });
    engine::Assets::SetRoot(folder);
    engine::Prefabs::ClearCache();
}

void ProcessRig::UseResourcesFolder(const std::filesystem::path& folder) {
    AtExit([previous = engine::Resources::Root()] { engine::Resources::SetRoot(previous); });
    engine::Resources::SetRoot(folder);
}

void ProcessRig::UseShippedAssets(const std::filesystem::path& folder) {
    UseAssetsFolder(folder);
    UseResourcesFolder(folder);
    shipped_ = std::make_unique<engine::AssetDatabase>();
    shipped_->Load(folder);  // a problem in a file is logged, and fails a test that checks the log
    UseAssets(*shipped_);
}

}  // namespace testing_support
