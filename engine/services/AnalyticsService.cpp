/*
 * Keeps one process-wide pointer to the analytics service in use and falls back to a local one
 * while it is null.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/services/LocalAnalytics.h"

namespace engine {
namespace {

// Returned by reference so that SetCurrent can assign through it.
AnalyticsService*& Chosen() {
    static AnalyticsService* chosen = nullptr;
    return chosen;
}

}  // namespace

AnalyticsService& AnalyticsService::Current() {
    // Built on the first call, even when another service is chosen.
    static LocalAnalytics local;
    return Chosen() ? *Chosen() : local;
}

void AnalyticsService::SetCurrent(AnalyticsService* service) { Chosen() = service; }

const char* DependencyStatusName(AnalyticsService::DependencyStatus status) {
    switch (status) {
        case AnalyticsService::DependencyStatus::Available: return "Available";
        case AnalyticsService::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case AnalyticsService::DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case AnalyticsService::DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "UnavailableOther";
}

}  // namespace engine
