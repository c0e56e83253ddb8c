#pragma once
// The game's client of its web service, one shared instance for the whole run (the first
// API_Handler created registers itself; a later one leaves it in place and does nothing).
//
// The logging operations are called from about forty places and return at once. An action that
// cannot be delivered is kept, oldest first, to be sent again in bulk.
//
// This version is the client before it knows the service's base address: every request logs
// itself, fails at once with "API URL was not initialized" and sends nothing, so every action is
// kept in the queue and every cloud save reports false. The configuration fetch, the HTTP
// exchange and the bulk sending join with the web-service client.
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "api/LogBulkEntry.h"
#include "engine/data/Json.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace Api {

class API_Handler : public engine::Behaviour {
public:
    static inline engine::Ref<API_Handler> instance;
    static constexpr std::string_view NotInitializedError = "API URL was not initialized";
    // The least time between two bulk sends of the queue, in seconds of game time.
    static constexpr float requestFrequency = 60;

    void Awake() override;

    // Learns the service's base address from the configuration document (the game manager
    // starts it at its first frame).
    void GetGameData();

    static void LogAction(std::string_view type, std::string_view data);
    // LogAction(type, "{}").
    static void LogActionEmpty(std::string_view type);
    // The record's JSON text (every declared field, in order) as the data.
    template <engine::Reflected T>
    static void LogActionObj(std::string_view type, const T& data) {
        const std::string text = engine::ToJsonText(data);
        engine::Debug::Logf("{} : {}", type, text);
        LogAction(type, text);
    }
    // The map text {"key" : "value","key2" : "value2"}: every value quoted, whole numbers in
    // decimal, yes/no as "True"/"False", keys and values inserted as they are.
    template <typename K, typename V>
    static void LogActionDictionary(std::string_view type, const std::vector<std::pair<K, V>>& data) {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto& [key, value] : data) texts.emplace_back(Text(key), Text(value));
        const std::string text = DictionaryText(texts);
        engine::Debug::Logf("{} : {}", type, text);
        LogAction(type, text);
    }
    static std::string DictionaryText(const std::vector<std::pair<std::string, std::string>>& data);

    // Sends one cloud-save entry; onDone gets whether the service took it.
    static void SendSave(std::string_view key, std::string_view value, std::function<void(bool)> onDone = nullptr);

    // Actions that could not be delivered, oldest first.
    const std::vector<LogBulkEntry>& QueuedActions() const { return queuedActions_; }

private:
    template <typename T>
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_arithmetic_v<T>)
            return fmt::format("{}", value);
        else
            return std::string(value);
    }
    // Posts a JSON body to a path of the service; false if it was not sent.
    bool Post(std::string_view path, std::string_view json);
    void QueueAction(std::string_view type, std::string_view data, std::string time);

    std::vector<LogBulkEntry> queuedActions_;
};

}  // namespace Api
