#pragma once
// The process-wide state that game and engine code keep in statics (the data folder, the
// preferences read from it, the device id, the UTC clock, the current asset database, the
// assets and resources folders, environment variables, static settings and delegates), set for
// one test and put back when the rig goes away, last change first.
//
// A rig always gives the test its own temporary data folder and a quiet log; everything else is
// opt-in, and each change registers its own undoing.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "support/TempFolder.h"

namespace testing_support {

class ProcessRig {
public:
    ProcessRig();
    ~ProcessRig();
    ProcessRig(const ProcessRig&) = delete;
    ProcessRig& operator=(const ProcessRig&) = delete;

    // The rig's own temporary folder: the data folder (saves, preferences, queued logs, the
    // device id file) unless UseDataFolder chose another.
    const TempFolder& Data() const { return data_; }

    // Points the data folder elsewhere (a later "run" of the game over other files); the
    // preferences are read again from there.
    void UseDataFolder(const std::filesystem::path& folder);

    // Runs `undo` when the rig goes away, before the undoing of anything set earlier.
    void AtExit(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

    // Sets a static variable for the test and gives it back its value afterwards.
    template <typename T, typename V>
    void Set(T& variable, V&& value) {
        AtExit([&variable, previous = variable] { variable = previous; });
        variable = std::forward<V>(value);
    }

    // A static delegate loses the listeners the test added.
    template <typename Delegate>
    void ClearsListeners(Delegate& delegate) {
        AtExit([&delegate] { delegate.RemoveAllListeners(); });
    }

    // Sets (or with nullopt removes) an environment variable and restores it afterwards.
    void SetEnvironment(const char* name, std::optional<std::string> value);

    // The device id the game reports, instead of the one kept in the data folder.
    void UseDeviceId(std::string id);
    // The UTC clock stands still at the given time since 1970 until the test moves it.
    void FixClock(std::chrono::system_clock::duration sinceEpoch);
    // The asset database that asset references resolve in.
    void UseAssets(engine::AssetDatabase& database);
    // The folder prefabs and scenes load from; the prefab cache starts and ends empty.
    void UseAssetsFolder(const std::filesystem::path& folder);
    // The folder text resources (the text tables) load from.
    void UseResourcesFolder(const std::filesystem::path& folder);
    // As the game host reads a shipped assets folder: its prefabs and scenes, its authored
    // assets (items, missions, sounds, music) as the current database, and its text tables.
    void UseShippedAssets(const std::filesystem::path& folder);

private:
    TempFolder data_;
    bool dataFolderChanged_ = false;
    std::unique_ptr<engine::AssetDatabase> shipped_;
    std::vector<std::function<void()>> undo_;
};

}  // namespace testing_support
