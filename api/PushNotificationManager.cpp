#include "api/PushNotificationManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/services/DeviceId.h"

MARVOLT_COMPONENT(Api::PushNotificationManager)

namespace Api {

std::string PushNotificationManager::GetSubscriptionId() { return engine::DeviceId::Get(); }

bool PushNotificationManager::HasNotificationPermission() { return true; }

void PushNotificationManager::SetExternalUserId(std::string id) { externalUserId_ = std::move(id); }

const std::string& PushNotificationManager::GetExternalUserId() { return externalUserId_; }

void PushNotificationManager::Start() {
    if (applicationId.empty())
        engine::Debug::Log("Push notifications: no application identifier is set; using the local service");
}

}  // namespace Api
