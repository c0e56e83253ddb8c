#include "api/ClientSettings.h"

#include <cstdlib>
#include <utility>

#include "engine/data/Json.h"
#include "engine/log/Debug.h"
#include "engine/storage/TextFile.h"

namespace Api {
namespace {

constexpr std::size_t kMaxSettingsBytes = 1 << 20;

ClientSettings& TheSettings() {
    static ClientSettings settings;
    return settings;
}

void Override(std::string& value, const char* variable) {
    const char* text = std::getenv(variable);
    if (text && *text) value = text;
}

}  // namespace

ClientSettings ClientSettings::Load(const std::string& path) {
    ClientSettings settings;
    const auto text = engine::TextFile::Read(path, kMaxSettingsBytes);
    std::string error;
    if (!text) {
        engine::Debug::LogWarningf("The settings file {} was not found; using the environment only", path);
    } else if (!engine::FromJsonText(*text, settings, &error)) {
        engine::Debug::LogWarningf("The settings file {} is not a JSON object of settings; using the environment only",
                                   path);
    } else if (!error.empty()) {
        // Not the reader's text: it quotes the value, and the value may be the key.
        engine::Debug::LogWarningf("The settings file {} holds a value that is not a text; that setting is left empty",
                                   path);
    }
    return settings.WithEnvironment();
}

ClientSettings ClientSettings::WithEnvironment() const {
    ClientSettings settings = *this;
    Override(settings.config_url, kConfigUrlVariable);
    Override(settings.api_key, kApiKeyVariable);
    Override(settings.push_app_id, kPushAppIdVariable);
    return settings;
}

std::string ClientSettings::ServiceOrigin() const {
    const auto scheme = config_url.find("://");
    if (scheme == std::string::npos) return {};
    const auto path = config_url.find_first_of("/?#", scheme + 3);
    return config_url.substr(0, path);
}

const ClientSettings& ClientSettings::Current() { return TheSettings(); }

void ClientSettings::Use(ClientSettings settings) {
    TheSettings() = std::move(settings);
    const ClientSettings& now = TheSettings();
    engine::Debug::Logf("Web-service settings: configuration document {}, access key {}, push application id {}",
                        now.config_url.empty() ? "(none)" : now.config_url,
                        now.api_key.empty() ? "not set" : "set",
                        now.push_app_id.empty() ? "(none)" : now.push_app_id);
}

}  // namespace Api
