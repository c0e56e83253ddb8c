/*
 * Builds a ServiceSettings value from an optional JSON file and the environment's API key, or
 * reports why it cannot. Load starts from the struct's defaults, parses the file and lets
 * ApplyFile overwrite the fields whose keys appear, going through readers that check type and
 * range. The environment's key is applied after the file, and only then is the key checked for
 * being empty. The first failure ends the load, so a caller gets complete settings or none.
 */
#include "services/web/ServiceSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace web {
namespace {

using Json = nlohmann::ordered_json;
constexpr int kMaxThreads = 64;
constexpr int kMaxConnections = 1 << 20;
constexpr int kMaxPortalSessionSeconds = 7 * 24 * 3600;

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool ReadWholeNumber(const Json& value, const std::string& key, long long min, long long max, int& out,
                     std::string& error) {
    // The type test comes first because get would convert a float: 2.0 is refused, not read as 2.
    // Comparing as long long before narrowing catches 4294967297, which as an int could turn into
    // 1.
    if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > max) {
        error = "setting \"" + key + "\" must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        return false;
    }
    out = value.get<int>();
    return true;
}

bool ReadThreads(const Json& value, const std::string& key, int& out, std::string& error) {
    return ReadWholeNumber(value, key, 1, kMaxThreads, out, error);
}

bool ReadText(const Json& value, const std::string& key, std::string& out, std::string& error) {
    if (!value.is_string()) {
        error = "setting \"" + key + "\" must be a string";
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool ApplyFile(const Json& json, ServiceSettings& settings, std::string& error) {
    if (!json.is_object()) {
        error = "the settings file must hold a JSON object";
        return false;
    }
    // Keys are applied in file order, so the first bad one is reported. Fields set before it stay
    // changed, but Load then drops the whole object.
    for (const auto& [key, value] : json.items()) {
        bool ok = true;
        if (key == "api_key") ok = ReadText(value, key, settings.apiKey, error);
        else if (key == "public_base_url") ok = ReadText(value, key, settings.publicBaseUrl, error);
        else if (key == "io_threads") ok = ReadThreads(value, key, settings.ioThreads, error);
        else if (key == "worker_threads") ok = ReadThreads(value, key, settings.workerThreads, error);
        else if (key == "hash_threads") ok = ReadThreads(value, key, settings.hashThreads, error);
        else if (key == "database_connections") ok = ReadThreads(value, key, settings.databaseConnections, error);
        else if (key == "max_connections") ok = ReadWholeNumber(value, key, 0, kMaxConnections, settings.maxConnections, error);
        else if (key == "portal_session_seconds")
            ok = ReadWholeNumber(value, key, 1, kMaxPortalSessionSeconds, settings.portalSessionSeconds, error);
        else if (key == "assets_dir") ok = ReadText(value, key, settings.assetsDir, error);
        else {
            // A misspelt "io_thread" therefore stops the load instead of silently leaving the
            // default of 2.
            error = "unknown setting \"" + key + "\"";
            ok = false;
        }
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::optional<ServiceSettings> ServiceSettings::Load(const std::string& path, const char* envApiKey,
                                                     std::string& error) {
    ServiceSettings settings;
    if (!path.empty()) {
        std::string text;
        if (!ReadFile(path, text)) {
            error = "cannot read settings file " + path;
            return std::nullopt;
        }
        // With exceptions turned off, malformed text, an empty file included, comes back as a
        // discarded value.
        Json json = Json::parse(text, nullptr, false);
        if (json.is_discarded()) {
            error = "settings file " + path + " is not valid JSON";
            return std::nullopt;
        }
        if (!ApplyFile(json, settings, error)) {
            error = path + ": " + error;
            return std::nullopt;
        }
    }
    // An empty variable counts as unset and cannot blank the file's key.
    if (envApiKey && *envApiKey) settings.apiKey = envApiKey;
    if (settings.apiKey.empty()) {
        error = "no API key: set \"api_key\" in the settings file or MARVOLT_API_KEY";
        return std::nullopt;
    }
    while (!settings.publicBaseUrl.empty() && settings.publicBaseUrl.back() == '/') settings.publicBaseUrl.pop_back();
    // A base made only of slashes is empty by now, the same as leaving it out.
    return settings;
}

}  // namespace web
