#pragma once
// The analytics and crash-report service as the game uses it: a dependency check before first
// use, collection on or off, user properties, a session time-out, named events and crash-report
// lines. LocalAnalytics (the default) keeps them in a JSON-lines file of the data folder; a
// vendor's client can take its place through SetCurrent without touching the game.
#include <chrono>
#include <functional>
#include <string_view>

namespace engine {

class AnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableMissing, UnavailableDisabled, UnavailableOther };

    // The service's standard sign-in event and the user property of the sign-up method.
    static constexpr std::string_view kLoginEvent = "login";
    static constexpr std::string_view kSignUpMethodProperty = "sign_up_method";

    virtual ~AnalyticsService() = default;

    // Answers, possibly later, whether the service can run on this device.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    // One line for the crash-report service: a message, a line feed and where it came from.
    virtual void LogCrashLine(std::string_view text) = 0;
    // The app is quitting: let go of the service's application.
    virtual void Release() = 0;

    // The service of this run: the one given to SetCurrent, else a LocalAnalytics.
    static AnalyticsService& Current();
    // Not owned; null goes back to the local service.
    static void SetCurrent(AnalyticsService* service);
};

const char* DependencyStatusName(AnalyticsService::DependencyStatus status);

}  // namespace engine
