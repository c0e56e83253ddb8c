/*
 * Answers on the caller's thread before returning: the permission answer runs inside
 * RequestPermission, and the stored handlers run inside Deliver.
 */
#include "engine/services/LocalPushService.h"

#include <utility>

#include "engine/services/DeviceId.h"

namespace engine {

void LocalPushService::SetHandlers(OpenedHandler opened, ForegroundHandler foreground) {
    opened_ = std::move(opened);
    foreground_ = std::move(foreground);
}

void LocalPushService::RequestPermission(std::function<void(bool granted)> answer) {
    if (answer) answer(true);
}

std::string LocalPushService::SubscriptionId() const { return DeviceId::Get(); }

bool LocalPushService::Deliver(const PushNotification& notification, bool opened) {
    // The foreground handler runs first, and a refusal to show does not keep the opened handler
    // from running.
    const bool shown = !foreground_ || foreground_(notification);
    if (opened && opened_) opened_(notification);
    return shown;
}

}  // namespace engine
