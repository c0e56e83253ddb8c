/*
 * Derives three station statuses from the record of completed missions and pushes each to a pair
 * of indicators. The static status functions keep no state: they look missions up by id and level
 * in the QuestsManager they are given and test them against its record. Start stores that manager,
 * and UpdatePlanetIndicators has no effect before then; each call works all three statuses out
 * afresh. The badge and the status window are handled apart from the statuses.
 */
#include "missions/StationStatusManager.h"

#include "core/GameManager.h"
#include "engine/data/ComponentRegistry.h"
#include "missions/QuestsManager.h"

MARVOLT_COMPONENT(Managers::StationStatusManager)
MARVOLT_METHODS(Managers::StationStatusManager, OnIndicatorsClick, ShowNotification, UpdatePlanetIndicators)

namespace Managers {
namespace {

using Missions::QuestID;
using Missions::QuestLevel;

bool IsDone(const QuestsManager& quests, QuestID id, QuestLevel level) {
    const Missions::QuestSO* quest = quests.GetQuest(id, level);
    return quest != nullptr && quests.playerQuests.IsDone(*quest);
}

// A repair mission waits when it is not done but the mission before it is: its station is broken.
bool WaitsForRepair(const QuestsManager& quests, QuestID id, QuestLevel level) {
    const Missions::QuestSO* fix = quests.GetQuest(id, level);
    if (fix == nullptr || quests.playerQuests.IsDone(*fix)) return false;
    // Null when the repair has no prerequisite; such a repair never makes its station Broken.
    const Missions::QuestSO* before = fix->requiredQuest.Get();
    return before != nullptr && quests.playerQuests.IsDone(*before);
}

}  // namespace

void StationStatusManager::Start() {
    // Without a game manager questsManager stays empty, and the update below returns leaving the
    // indicators as they are.
    if (GameManager::instance) questsManager = GameManager::instance->GetQuestsManager();
    // The HUD asks for the indicators in its own Start, which may run before this one.
    UpdatePlanetIndicators();
}

PlanetStatus StationStatusManager::PlantStatus(const QuestsManager& quests) {
    // The order of the tests decides: with BuildGreenhouse done and FixGreenHouse waiting, the
    // result is Broken even if DeliverAirToGreenhouse is already done.
    if (!IsDone(quests, QuestID::BuildGreenhouse, QuestLevel::One)) return PlanetStatus::Unavailable;
    if (WaitsForRepair(quests, QuestID::FixGreenHouse, QuestLevel::Two)) return PlanetStatus::Broken;
    return IsDone(quests, QuestID::DeliverAirToGreenhouse, QuestLevel::Five) ? PlanetStatus::Healthy
                                                                           : PlanetStatus::Progressing;
}

PlanetStatus StationStatusManager::WaterStatus(const QuestsManager& quests) {
    if (!IsDone(quests, QuestID::BuildWaterStation, QuestLevel::Two)) return PlanetStatus::Unavailable;
    // False both before the repair's prerequisite is done and after the repair itself, so water
    // reads Healthy in both periods.
    if (WaitsForRepair(quests, QuestID::FixWaterStation, QuestLevel::Four)) return PlanetStatus::Broken;
    return PlanetStatus::Healthy;
}

PlanetStatus StationStatusManager::O2Status(const QuestsManager& quests) {
    return IsDone(quests, QuestID::BuildAirStation, QuestLevel::Four) ? PlanetStatus::Healthy
                                                                      : PlanetStatus::Unavailable;
}

void StationStatusManager::UpdatePlanetIndicators() {
    const QuestsManager* quests = questsManager.Get();
    if (quests == nullptr) return;
    SetIndicatorStatus(StatusType::Plant, PlantStatus(*quests));
    SetIndicatorStatus(StatusType::Water, WaterStatus(*quests));
    SetIndicatorStatus(StatusType::O2, O2Status(*quests));
}

void StationStatusManager::SetIndicatorStatus(StatusType type, PlanetStatus status) {
    // Each reference is checked on its own, so a missing indicator does not keep its twin from
    // being updated.
    auto set = [status](engine::Ref<Gameplay::PlanetIndicator>& indicator) {
        if (indicator) indicator->SetStatus(status);
    };
    switch (type) {
        case StatusType::O2: set(o2), set(o2Detailed); return;
        case StatusType::Plant: set(plant), set(plantDetailed); return;
        case StatusType::Water: set(water), set(waterDetailed); return;
    }
}

void StationStatusManager::ShowNotification() {
    if (notification) notification->SetActive(true);
}

void StationStatusManager::OnIndicatorsClick() {
    if (statusWindow) {
        if (statusWindow->startedShowing())
            statusWindow->Hide();
        else
            statusWindow->Show();
    }
    // Hidden whether the click opened or closed the window, and also when no window is set.
    if (notification && notification->activeSelf()) notification->SetActive(false);
}

}  // namespace Managers
