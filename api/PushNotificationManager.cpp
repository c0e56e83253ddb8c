/*
 * Each static method asks the engine's current push service directly and keeps nothing here, so
 * callers need no instance of the component. Start does the setup in a fixed sequence: log levels,
 * application identifier, handlers, then the permission request.
 */
#include "api/PushNotificationManager.h"

#include "api/ClientSettings.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/services/PushService.h"

MARVOLT_COMPONENT(Api::PushNotificationManager)

namespace Api {

std::string PushNotificationManager::GetSubscriptionId() { return engine::PushService::Current().SubscriptionId(); }

bool PushNotificationManager::HasNotificationPermission() { return engine::PushService::Current().HasPermission(); }

void PushNotificationManager::SetExternalUserId(std::string id) { engine::PushService::Current().SetExternalUserId(id); }

std::string PushNotificationManager::GetExternalUserId() { return engine::PushService::Current().ExternalUserId(); }

void PushNotificationManager::Start() {
    engine::PushService& push = engine::PushService::Current();
    push.SetLogLevels(engine::LogLevel::Info, engine::LogLevel::Error);
    const std::string& applicationId = ClientSettings::Current().push_app_id;
    // A missing identifier is only reported: setup carries on and Initialize receives the empty
    // text.
    if (applicationId.empty())
        engine::Debug::LogWarningf("No push application identifier is set (\"push_app_id\" in the settings file, or {})",
                                   ClientSettings::kPushAppIdVariable);
    push.Initialize(applicationId);
    // The first handler ignores an opened notification; the second returns true so that one
    // arriving in the foreground is still shown.
    push.SetHandlers([](const engine::PushNotification&) {}, [](const engine::PushNotification&) { return true; });
    // The answer changes nothing here: the service itself shows or holds back what arrives.
    push.RequestPermission([](bool) {});
}

}  // namespace Api
