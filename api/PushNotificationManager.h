#pragma once
// The game's side of the push-notification service. This build talks to a local service: the
// subscription id is this installation's stable device id (engine::DeviceId), notifications are
// always permitted (there is no operating-system prompt to answer) and the external user id is
// kept for the run. A vendor client replaces these four calls without touching their callers.
//
// The game manager reads the subscription id and the permission at its first frame and sets the
// external user id to the signed-in player's id (see GameManager).
#include <string>

#include "engine/runtime/Behaviour.h"

namespace Api {

class PushNotificationManager : public engine::Behaviour {
public:
    // The push service's application identifier, a setting of the build; empty: not configured.
    static inline std::string applicationId;

    static std::string GetSubscriptionId();
    static bool HasNotificationPermission();
    static void SetExternalUserId(std::string id);
    static const std::string& GetExternalUserId();

    // Sets the service up. The local service needs no permission prompt.
    void Start() override;

private:
    static inline std::string externalUserId_;
};

}  // namespace Api
