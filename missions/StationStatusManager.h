#pragma once
// The health of the colony's three life systems (oxygen, plants, water), derived from the
// completed missions and shown on the HUD's planet indicators, each with a detailed twin in the
// status window:
//   Plant: Unavailable until BuildGreenhouse (One) is done; then Broken while FixGreenHouse (Two)
//          waits with its prerequisite done; else Healthy once DeliverAirToGreenhouse (Five) is
//          done, Progressing before.
//   Water: Unavailable until BuildWaterStation (Two) is done; then Broken while FixWaterStation
//          (Four) waits with its prerequisite done; else Healthy.
//   O2:    Healthy once BuildAirStation (Four) is done, else Unavailable.
// A mission missing from the catalogue counts as not done.
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "gameplay/PlanetIndicator.h"
#include "missions/PlanetStatus.h"
#include "missions/StatusType.h"
#include "ui/Window.h"

namespace Managers {

class QuestsManager;

class StationStatusManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> notification;
    engine::Ref<UI::Window> statusWindow;
    engine::Ref<Gameplay::PlanetIndicator> o2, water, plant;
    engine::Ref<Gameplay::PlanetIndicator> o2Detailed, waterDetailed, plantDetailed;

    MARVOLT_FIELDS(StationStatusManager, notification, statusWindow, o2, water, plant, o2Detailed, waterDetailed,
                   plantDetailed)

    // Takes the mission manager from the game manager and draws the indicators.
    void Start() override;

    // Does nothing without a mission manager.
    void UpdatePlanetIndicators();
    void SetIndicatorStatus(StatusType type, PlanetStatus status);
    // Makes the badge visible.
    void ShowNotification();
    // Flips the status window and hides the badge.
    void OnIndicatorsClick();

    // The statuses UpdatePlanetIndicators sets, for the given mission manager.
    static PlanetStatus PlantStatus(const QuestsManager& quests);
    static PlanetStatus WaterStatus(const QuestsManager& quests);
    static PlanetStatus O2Status(const QuestsManager& quests);

    engine::Ref<QuestsManager> questsManager;
};

}  // namespace Managers
