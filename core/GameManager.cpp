#include "core/GameManager.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "api/API_Handler.h"
#include "api/PushNotificationManager.h"
#include "audio/AudioManager.h"
#include "core/OBJExt.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "inventory/InventoryManager.h"
#include "missions/PointsManager.h"
#include "missions/QuestSO.h"
#include "missions/QuestsManager.h"
#include "multiplayer/OnlineLevelManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Managers::GameManager)

namespace Managers {

void GameManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    stations_.clear();
    SaveLoad::Load();
    engine::Application::SetNeverSleep(true);
    engine::Application::SetTargetFrameRate(60);
    questsManager_ = GetComponent<QuestsManager>();
    inventoryManager_ = GetComponent<Inventory::InventoryManager>();
    pointsManager_ = GetComponent<PointsManager>();
    engine::DontDestroyOnLoad(&gameObject());
}

void GameManager::OnEnable() {
    engine::SceneManager::sceneLoaded().AddListener(this, [this](engine::Scene&, engine::LoadSceneMode) {
        if (loadingWindow) loadingWindow->Hide();
    });
}

void GameManager::OnDisable() { engine::SceneManager::sceneLoaded().RemoveListener(this); }

void GameManager::Start() {
    if (instance.Get() != this) return;  // a second manager on its way out
    ReportPushSubscription();
    if (Api::API_Handler::instance) Api::API_Handler::instance->GetGameData();
}

void GameManager::ReportPushSubscription() {
    try {
        const std::string subscriptionId = Api::PushNotificationManager::GetSubscriptionId();
        engine::Debug::Logf("Push notification permission: {}", Api::PushNotificationManager::HasNotificationPermission());
        if (!subscriptionId.empty())
            Api::API_Handler::LogActionDictionary(
                "Update_OneSignal_ID", std::vector<std::pair<std::string, std::string>>{{"OneSignal_ID", subscriptionId}});
        Api::PushNotificationManager::SetExternalUserId(std::to_string(SaveLoad::gameData.player.id));
    } catch (const std::exception& e) {
        engine::Debug::LogErrorf("Could not update the push-service id: {}", e.what());
    }
}

void GameManager::OnDestroy() { SaveLoad::Save(false); }

void GameManager::OnApplicationQuit() {
    engine::Debug::LogWarning("The game exited suddenly and the save was not sent to the cloud");
}

QuestsManager* GameManager::GetQuestsManager() const { return questsManager_.Get(); }
Inventory::InventoryManager* GameManager::GetinventoryManager() const { return inventoryManager_.Get(); }
PointsManager* GameManager::GetPointsManager() const { return pointsManager_.Get(); }

const Inventory::RobotSO* GameManager::GetSelectedRobot() {
    if (!selectedRobot)
        if (const Inventory::RobotList* list = robots.Get()) selectedRobot = list->GetSelectedRobot();
    return selectedRobot;
}

void GameManager::SelectRobot(int index) {
    const Inventory::RobotList* list = robots.Get();
    if (!list) {
        engine::Debug::LogError("The game manager has no robot list");
        return;
    }
    selectedRobot = list->GetRobot(index);
    if (Gameplay::PlayerManager* player = GetCurrentPlayer()) player->ChangeRobot(selectedRobot);
}

float GameManager::MaxEnergy() {
    Gameplay::PlayerManager* player = GetCurrentPlayer();
    Gameplay::PlayerMover* mover = player ? player->PlayerMover() : nullptr;
    return mover ? mover->GetMaxEnergy() : 0.0f;
}

void GameManager::ResetPlayerEnergy() {
    if (Gameplay::PlayerManager* player = currentPlayer_.Get())
        if (Gameplay::PlayerMover* mover = player->PlayerMover()) mover->ResetEnergy();
}

void GameManager::GoToMission(const Missions::QuestSO* quest) {
    if (AudioManager::instance) AudioManager::instance->PlaySFX(SFXType::ExitDoor, false);
    ResetPlayerEnergy();
    energyDepleted = false;
    ShowLoading();
    if (quest) {
        Api::API_Handler::LogActionObj("goToMission", *quest);
        currentQuest = quest;
        isBuildMission_ = quest->questType == Missions::QuestType::Build;
        isDeliverMission_ = quest->questType == Missions::QuestType::Deliver;
    }
    if (AudioManager::instance) AudioManager::instance->MusicStop();
    Helpers::OBJExt::PostDelay(*this, kSceneChangeDelay,
                               [] { engine::SceneManager::LoadScene(SaveLoad::Planet1SceneName); });
}

void GameManager::ReturnToBase() {
    if (AudioManager::instance) AudioManager::instance->PlaySFX(SFXType::ExitDoor, false);
    ResetPlayerEnergy();
    ShowLoading();
    Api::API_Handler::LogActionEmpty("ReturnToBase");
    if (AudioManager::instance) AudioManager::instance->MusicStop();
    Helpers::OBJExt::PostDelay(*this, kSceneChangeDelay, [this] {
        stations_.clear();
        engine::SceneManager::LoadScene(SaveLoad::BaseSceneName);
    });
}

void GameManager::ShowLoading() {
    if (loadingWindow) loadingWindow->Show();
    if (CanvasManager::instance) CanvasManager::instance->ChangingScene(false);
}

void GameManager::EnterLobby() {
    if (engine::SceneManager::GetActiveScene().name() == SaveLoad::LobbySceneName) return;
    engine::SceneManager::LoadScene(SaveLoad::LobbySceneName);
}

void GameManager::SetBattery(const Inventory::Item& battery) {
    battary = battery;
    if (Gameplay::PlayerManager* player = currentPlayer_.Get())
        if (Gameplay::PlayerMover* mover = player->PlayerMover()) mover->SetBattery(battery);
}

Gameplay::PlayerManager* GameManager::GetCurrentPlayer() {
    if (!currentPlayer_) {
        // Callers ask every frame until the avatars exist: one warning for each spell without one.
        if (!warnedPlayerMissing_) engine::Debug::LogWarning("Player Null??" "?!!!!");  // split: no ??! trigraph
        // In an online level the local avatar is the level's own player, not any robot found.
        if (Managers::OnlineLevelManager* online = Managers::OnlineLevelManager::ins.Get())
            currentPlayer_ = online->GetMyPlayer();
        else
            currentPlayer_ = engine::World::Current().FindObjectOfType<Gameplay::PlayerManager>();
    }
    warnedPlayerMissing_ = !currentPlayer_;
    return currentPlayer_.Get();
}

void GameManager::AddStation(StationType type, Gameplay::Interactive* station) { stations_[type] = station; }

Gameplay::Interactive* GameManager::GetInteractive(StationType type) const {
    const auto it = stations_.find(type);
    return it == stations_.end() ? nullptr : it->second.Get();
}

}  // namespace Managers
