#pragma once
// Where the room service is and which application version the game speaks there: settings of
// the build, never code. Read, later ones winning, from
//   1. the defaults below (the local service of scripts/play.sh);
//   2. the game's settings file, keys "rooms_host", "rooms_port", "rooms_app_version"
//      (the file of Api::ClientSettings; the game host names it with UseSettingsFile);
//   3. the environment: MARVOLT_ROOMS_HOST, MARVOLT_ROOMS_PORT.
// A value that is not usable (a port that is not 1..65535, a key of the wrong type) is logged
// once and the earlier value stays.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/data/JsonTypes.h"
#include "engine/net/RoomClient.h"

namespace Managers {

struct RoomServiceSettings {
    std::string host = "127.0.0.1";
    std::uint16_t port = 8415;
    // Clients of different application versions never meet in a room.
    std::string appVersion = "marvolt-1";

    engine::RoomClient::Settings ClientSettings() const;

    // The settings file the game was started with (empty: none).
    static void UseSettingsFile(std::string path);
    // The settings in force now: the file named by UseSettingsFile and the process environment.
    static RoomServiceSettings Current();
    // The same from a parsed settings file (null: none) and an environment lookup.
    using Environment = std::function<const char*(const char* name)>;
    static RoomServiceSettings Resolve(const engine::Json* settingsFile, const Environment& environment);
};

}  // namespace Managers
