#pragma once
// The game's side of the analytics and crash-report service (engine::AnalyticsService; this
// build's is a local JSON-lines file). Nothing is sent before the service has been set up:
// Check() runs at start and again after every sign-in and sign-up, and each set-up ends with the
// service's sign-in event. While ready, every error line of the developer log also goes to the
// crash report.
#include <string_view>

#include "engine/log/Debug.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/services/AnalyticsService.h"

namespace Api {

class AnalyticsManager : public engine::Behaviour, public engine::LogSink {
public:
    static constexpr std::string_view kSignUpMethod = "Tavlen";
    static constexpr int kSessionTimeoutMinutes = 30;

    static inline engine::Ref<AnalyticsManager> instance;
    // The service's application, once it has been set up.
    engine::AnalyticsService* app = nullptr;

    ~AnalyticsManager() override;

    // Asks the service to check what it needs, then sets it up if it can run.
    void Check();
    // An event with this name and no parameters; dropped until the service is ready.
    void LogEvent(std::string_view eventName);
    // The service's standard sign-in event.
    void AnalyticsLogin();
    bool IsReady() const { return ready_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    // The developer log: error lines go to the crash report.
    void Write(engine::LogLevel level, std::string_view line) override;

private:
    void SetUp();

    bool ready_ = false;
    bool reporting_ = false;  // a crash line being written must not report itself
};

}  // namespace Api
