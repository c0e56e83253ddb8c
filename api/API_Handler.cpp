#include "api/API_Handler.h"

#include <algorithm>

#include "api/LogActionRequest.h"
#include "api/SendSaveRequest.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "engine/services/DeviceId.h"

MARVOLT_COMPONENT(Api::API_Handler)

namespace Api {

void API_Handler::Awake() {
    if (instance) return;
    instance = this;
    // The instance lasts for the whole run: its routines and queue outlive every scene.
    engine::DontDestroyOnLoad(&gameObject());
}

void API_Handler::GetGameData() {
    engine::Debug::LogWarning("The game data document is not fetched: this build has no web-service client yet");
}

void API_Handler::LogAction(std::string_view type, std::string_view data) {
    if (!instance) {
        engine::Debug::LogWarningf("No API_Handler is running: the action {} is not logged", type);
        return;
    }
    const LogActionRequest request{std::string(type), std::string(data)};
    if (!instance->Post("action/log", engine::ToJsonText(request))) instance->QueueAction(type, data, "");
}

void API_Handler::LogActionEmpty(std::string_view type) { LogAction(type, "{}"); }

std::string API_Handler::DictionaryText(const std::vector<std::pair<std::string, std::string>>& data) {
    std::string text = "{";
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0) text += ',';
        text += '"' + data[i].first + "\" : \"" + data[i].second + '"';
    }
    return text + "}";
}

void API_Handler::SendSave(std::string_view key, std::string_view value, std::function<void(bool)> onDone) {
    bool sent = false;
    if (!instance)
        engine::Debug::LogWarningf("No API_Handler is running: the cloud save of {} is not sent", key);
    else
        sent = instance->Post("home/saveJson", engine::ToJsonText(SendSaveRequest{std::string(key), std::string(value)}));
    if (onDone) onDone(sent);
}

bool API_Handler::Post(std::string_view path, std::string_view json) {
    engine::Debug::Logf("POST {} | device: {} | json: {}", path, engine::DeviceId::Get(), json);
    // The base address comes from the configuration document; until it is known nothing is sent.
    engine::Debug::LogWarning(NotInitializedError);
    return false;
}

void API_Handler::QueueAction(std::string_view type, std::string_view data, std::string time) {
    const float remaining = std::max(requestFrequency - static_cast<float>(engine::Time::time()), 0.0f);
    engine::Debug::Logf("Log {} failed. Adding to bulk queue. Will be sent in {}s", type, remaining);
    queuedActions_.push_back({std::move(time), std::string(type), std::string(data)});
}

}  // namespace Api
