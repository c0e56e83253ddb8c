#include "api/AnalyticsManager.h"

#include <chrono>
#include <exception>

#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(Api::AnalyticsManager)

namespace Api {

AnalyticsManager::~AnalyticsManager() { engine::Debug::RemoveSink(this); }

void AnalyticsManager::Awake() {
    if (!instance) instance = this;
}

void AnalyticsManager::OnEnable() { engine::Debug::AddSink(this); }

void AnalyticsManager::OnDisable() { engine::Debug::RemoveSink(this); }

void AnalyticsManager::Start() { Check(); }

void AnalyticsManager::Check() {
    engine::Ref<AnalyticsManager> self(this);
    try {
        engine::AnalyticsService::Current().CheckDependencies([self](engine::AnalyticsService::DependencyStatus status) {
            if (!self) return;
            if (status == engine::AnalyticsService::DependencyStatus::Available) {
                self->SetUp();
                return;
            }
            engine::Debug::LogErrorf("Could not resolve all analytics dependencies: {}",
                                     engine::DependencyStatusName(status));
        });
    } catch (const std::exception& e) {
        // Logged and stopped here: no exception leaves the frame loop.
        engine::Debug::LogErrorf("The analytics dependency check could not start: {}", e.what());
    }
}

void AnalyticsManager::SetUp() {
    app = &engine::AnalyticsService::Current();
    app->SetCollectionEnabled(true);
    app->SetUserProperty(engine::AnalyticsService::kSignUpMethodProperty, kSignUpMethod);
    app->SetSessionTimeout(std::chrono::minutes(kSessionTimeoutMinutes));
    ready_ = true;
    AnalyticsLogin();
}

void AnalyticsManager::LogEvent(std::string_view eventName) {
    if (!ready_) return;
    engine::Debug::Logf("Logging a {} event.", eventName);
    app->LogEvent(eventName);
}

void AnalyticsManager::AnalyticsLogin() {
    if (ready_) app->LogEvent(engine::AnalyticsService::kLoginEvent);
}

void AnalyticsManager::Write(engine::LogLevel level, std::string_view line) {
    if (!ready_ || level != engine::LogLevel::Error || reporting_) return;
    reporting_ = true;
    // The message, a line feed, and where it came from (the log line is all this build knows).
    app->LogCrashLine(std::string(line) + "\n");
    reporting_ = false;
}

void AnalyticsManager::OnApplicationQuit() {
    if (app) app->Release();
    app = nullptr;
    ready_ = false;
}

}  // namespace Api
