#pragma once
// The push-notification service as the game uses it: set up with the application's identifier,
// a subscription id for this device, the user's permission, an external user id that ties the
// device to the signed-in player, and handlers for notifications. LocalPushService (the default)
// runs without a vendor; a vendor's client takes its place through SetCurrent.
#include <functional>
#include <string>
#include <string_view>

#include "engine/log/Debug.h"

namespace engine {

struct PushNotification {
    std::string id;
    std::string title;
    std::string body;
};

class PushService {
public:
    // Called when the user opens a notification.
    using OpenedHandler = std::function<void(const PushNotification&)>;
    // Called when a notification arrives while the game is in the foreground; true shows it.
    using ForegroundHandler = std::function<bool(const PushNotification&)>;

    virtual ~PushService() = default;

    // How much the service itself writes to the console and shows as alerts.
    virtual void SetLogLevels(LogLevel console, LogLevel alert) = 0;
    virtual void Initialize(std::string_view applicationId) = 0;
    virtual void SetHandlers(OpenedHandler opened, ForegroundHandler foreground) = 0;
    // Asks the user, possibly later, whether notifications may be shown.
    virtual void RequestPermission(std::function<void(bool granted)> answer) = 0;
    virtual bool HasPermission() const = 0;
    // Empty until the device has a subscription.
    virtual std::string SubscriptionId() const = 0;
    virtual void SetExternalUserId(std::string_view id) = 0;
    virtual std::string ExternalUserId() const = 0;

    // The service of this run: the one given to SetCurrent, else a LocalPushService.
    static PushService& Current();
    // Not owned; null goes back to the local service.
    static void SetCurrent(PushService* service);
};

}  // namespace engine
