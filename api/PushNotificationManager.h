#pragma once
// The game's side of the push-notification service (engine::PushService; this build's is local:
// the subscription id is this installation's stable device id and permission is granted). At
// start it sets the service up with the application identifier from the settings, registers
// the two handlers (an opened notification does nothing more, one arriving in the foreground is
// shown as it is) and asks for permission. The game manager reads the subscription id and the
// permission at its first frame and sets the external user id (see GameManager).
#include <string>

#include "engine/runtime/Behaviour.h"

namespace Api {

class PushNotificationManager : public engine::Behaviour {
public:
    static std::string GetSubscriptionId();
    static bool HasNotificationPermission();
    static void SetExternalUserId(std::string id);
    static std::string GetExternalUserId();

    void Start() override;
};

}  // namespace Api
