/*
 * Works out where the room service is reached by layering sources. Current loads the file named
 * through UseSettingsFile, if there is one, and hands it to Resolve, which starts from the
 * struct's defaults, lets the file replace them and lets environment variables replace both. A bad
 * value is logged and skipped, so the one from the layer below stays.
 */
#include "multiplayer/RoomServiceSettings.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/data/JsonFile.h"
#include "engine/log/Debug.h"

namespace Managers {
namespace {

std::string g_settingsFile;

// Accepts the text only if all of it is a number in range, and leaves port untouched otherwise:
// "8080" gives 8080, "80a" stops before the end, "70000" is too large, and "-1" fails because an
// unsigned parse takes no minus sign.
bool ParsePort(std::string_view text, std::uint16_t& port) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

void ReadFile(const engine::Json& file, RoomServiceSettings& settings) {
    if (!file.is_object()) return engine::Debug::LogWarning("Room service settings: the settings file is not an object");
    auto text = [&](const char* key, std::string& out) {
        auto it = file.find(key);
        if (it == file.end()) return;
        if (it->is_string() && !it->get<std::string>().empty()) out = it->get<std::string>();
        else engine::Debug::LogWarningf("Room service settings: '{}' must be a text; ignored", key);
    };
    text("rooms_host", settings.host);
    text("rooms_app_version", settings.appVersion);
    if (auto it = file.find("rooms_port"); it != file.end()) {
        // The type is tested before the value is read, so a negative number, a fraction or a
        // quoted "8080" is refused instead of being converted.
        if (it->is_number_unsigned() && it->get<std::uint64_t>() >= 1 && it->get<std::uint64_t>() <= 65535) {
            settings.port = static_cast<std::uint16_t>(it->get<std::uint64_t>());
        } else {
            engine::Debug::LogWarning("Room service settings: 'rooms_port' must be a port number from 1 to 65535; ignored");
        }
    }
}

}  // namespace

engine::RoomClient::Settings RoomServiceSettings::ClientSettings() const {
    engine::RoomClient::Settings settings;
    settings.host = host;
    settings.port = port;
    settings.appVersion = appVersion;
    return settings;
}

void RoomServiceSettings::UseSettingsFile(std::string path) { g_settingsFile = std::move(path); }

RoomServiceSettings RoomServiceSettings::Current() {
    engine::Json file;
    const engine::Json* loaded = nullptr;
    if (!g_settingsFile.empty()) {
        std::string error;
        if (engine::JsonFile::Load(g_settingsFile, file, &error)) loaded = &file;
        else engine::Debug::LogWarningf("Room service settings: {}", error);
    }
    // A missing or unreadable file leaves loaded null, and the environment is still applied. The
    // lookup is passed in as a function, so Resolve can also run on other values than the process
    // environment.
    return Resolve(loaded, [](const char* name) { return std::getenv(name); });
}

RoomServiceSettings RoomServiceSettings::Resolve(const engine::Json* settingsFile, const Environment& environment) {
    RoomServiceSettings settings;
    if (settingsFile) ReadFile(*settingsFile, settings);
    if (const char* host = environment("MARVOLT_ROOMS_HOST"); host && *host) settings.host = host;
    // An empty variable counts as unset and gives no warning. ParsePort writes to settings.port
    // only on success, so a refused text keeps the port from the file or the default.
    if (const char* port = environment("MARVOLT_ROOMS_PORT"); port && *port && !ParsePort(port, settings.port)) {
        engine::Debug::LogWarningf("Room service settings: MARVOLT_ROOMS_PORT='{}' is not a port from 1 to 65535; ignored", port);
    }
    return settings;
}

}  // namespace Managers
