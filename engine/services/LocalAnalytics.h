#pragma once
// The analytics and crash-report service of this build: every event, user property and crash
// line becomes one JSON object on its own line of "analytics.jsonl" in the data folder, with
// the UTC time it was recorded:
//   {"time":"2024-03-09T10:15:00Z","kind":"event","name":"login"}
//   {"time":"2024-03-09T10:15:02Z","kind":"user_property","name":"sign_up_method","value":"Tavlen"}
//   {"time":"2024-03-09T10:16:40Z","kind":"crash","text":"Bulk log save file ...\n"}
// Lines are appended, so a crash loses at most the line being written, and a reader skips a
// damaged last line. A file that cannot be written costs one warning and the lines are dropped.
#include <chrono>
#include <string>
#include <string_view>

#include "engine/services/AnalyticsService.h"

namespace engine {

class LocalAnalytics : public AnalyticsService {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    void CheckDependencies(std::function<void(DependencyStatus)> answer) override;
    void SetCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetSessionTimeout(std::chrono::seconds timeout) override { sessionTimeout_ = timeout; }
    void LogEvent(std::string_view name) override;
    void LogCrashLine(std::string_view text) override;
    void Release() override {}

    bool CollectionEnabled() const { return collectionEnabled_; }
    std::chrono::seconds SessionTimeout() const { return sessionTimeout_; }

private:
    void Append(std::string_view kind, std::string_view key, std::string_view value,
                std::string_view extraKey = {}, std::string_view extraValue = {});

    bool collectionEnabled_ = false;
    std::chrono::seconds sessionTimeout_{1800};
    bool warnedAboutFile_ = false;
};

}  // namespace engine
