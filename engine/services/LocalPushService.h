#pragma once
// The push service of this build, which has no vendor behind it: the subscription id is this
// installation's stable device id (DeviceId, kept in the data folder), permission is granted
// (there is no operating-system prompt to answer), and no notification ever arrives except
// through Deliver, which runs the handlers as a vendor's client would.
#include <string>

#include "engine/services/PushService.h"

namespace engine {

class LocalPushService : public PushService {
public:
    void SetLogLevels(LogLevel console, LogLevel alert) override {}
    void Initialize(std::string_view applicationId) override { applicationId_ = applicationId; }
    void SetHandlers(OpenedHandler opened, ForegroundHandler foreground) override;
    void RequestPermission(std::function<void(bool granted)> answer) override;
    bool HasPermission() const override { return true; }
    std::string SubscriptionId() const override;
    void SetExternalUserId(std::string_view id) override { externalUserId_ = id; }
    std::string ExternalUserId() const override { return externalUserId_; }

    const std::string& ApplicationId() const { return applicationId_; }
    // A notification arriving while the game runs: whether it is shown (the foreground handler
    // decides; without one it is shown), then, if opened, the opened handler runs.
    bool Deliver(const PushNotification& notification, bool opened);

private:
    std::string applicationId_;
    std::string externalUserId_;
    OpenedHandler opened_;
    ForegroundHandler foreground_;
};

}  // namespace engine
