/*
 * Turns saved mission progress into objects on the planet in a single pass. Each step looks a
 * mission up by QuestID and level, tests whether it is done or open, and then spawns a copy of one
 * of the prefabs the mission names. Copies for open missions are handed to the HUD under their
 * QuestID, and that same register is consulted before a row spawns another. A lookup that yields
 * null counts as neither done nor open, so its row places nothing.
 */
#include "ui/hud/PlanetSetup.h"

#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector3.h"
#include "missions/PointsManager.h"
#include "missions/QuestSO.h"
#include "missions/QuestsManager.h"
#include "ui/hud/GameCanvasManager.h"

namespace Managers {
namespace {

using Missions::QuestID;
using Missions::QuestLevel;

// An empty prefab name gives null, so callers test the result before moving or registering it.
engine::GameObject* Spawn(const std::string& prefab) { return prefab.empty() ? nullptr : engine::Instantiate(prefab); }

}  // namespace

void PlanetSetup::Run() {
    PlaceFlag();
    PlaceGreenhouse();
    PlaceRow(QuestID::SearchColony, QuestLevel::One, Placed::Area);
    PlaceRow(QuestID::ChooseCorrectTool, QuestLevel::Two, Placed::Area);
    PlaceRow(QuestID::BuildChargeStation1, QuestLevel::Two, Placed::Station);
    PlaceRow(QuestID::SearchWater, QuestLevel::Two, Placed::Area);
    PlaceRow(QuestID::BuildWaterStation, QuestLevel::Two, Placed::Station);
    PlaceRow(QuestID::ScanWaterArea, QuestLevel::Three, Placed::Area);
    PlaceRow(QuestID::BuildChargeStation2, QuestLevel::Three, Placed::Station);
    PlaceRow(QuestID::PlaneAnalyze, QuestLevel::Four, Placed::Sample);
    PlaceRow(QuestID::SearchAir, QuestLevel::Four, Placed::Area);
    PlaceRow(QuestID::ChooseCorrectTool2, QuestLevel::Four, Placed::Area);
    PlaceRow(QuestID::BuildAirStation, QuestLevel::Four, Placed::Station);
    PlaceRow(QuestID::VehicleAnalyze, QuestLevel::Five, Placed::Sample);
    // With 19 in hand the donation area is left out, with 20 it is placed if its mission is open.
    // Without a game or points manager the row is skipped.
    const PointsManager* points = GameManager::instance ? GameManager::instance->GetPointsManager() : nullptr;
    if (points && points->GetMarvoltites() >= kDonationMarvoltites)
        PlaceRow(QuestID::DonateMarvoltites, QuestLevel::Five, Placed::Area);
    PlaceRow(QuestID::BuildChargeStation3, QuestLevel::Five, Placed::Station);
    PlaceRow(QuestID::LockedBox, QuestLevel::Six, Placed::Area);
    PlaceBuildingSite();
}

const Missions::QuestSO* PlanetSetup::Quest(QuestID id, QuestLevel level) const { return quests_.GetQuest(id, level); }

bool PlanetSetup::IsDone(const Missions::QuestSO* quest) const { return quest && quests_.playerQuests.IsDone(*quest); }

// A mission with no required mission is open until done. If a requirement is set but resolves to
// null, IsDone(nullptr) is false and the mission stays closed.
bool PlanetSetup::IsOpen(const Missions::QuestSO* quest) const {
    if (!quest || IsDone(quest)) return false;
    const Missions::QuestSO* required = quest->requiredQuest.Get();
    return !quest->requiredQuest.IsSet() || IsDone(required);
}

engine::GameObject* PlanetSetup::Area(const Missions::QuestSO& quest) const { return Spawn(quest.questArea); }

engine::GameObject* PlanetSetup::Station(const Missions::QuestSO& quest) const {
    engine::GameObject* station = Spawn(quest.questObject);
    // The area template is only read for its position here; no copy of it is spawned.
    if (station) station->transform().SetPosition(engine::Prefabs::AuthoredPosition(quest.questArea));
    return station;
}

void PlanetSetup::PlaceFlag() {
    const Missions::QuestSO* flag = Quest(QuestID::PlantFlag, QuestLevel::One);
    if (IsDone(flag)) {
        if (engine::GameObject* placed = Spawn(flag->questObject))
            placed->transform().SetPosition(SaveLoad::gameData.flagLocation);
        return;
    }
    // Reached also when the flag mission was not found. Run still carries on with the remaining
    // steps afterwards.
    engine::Debug::Log("Begin tutorial for flag mission");
    hud_.ShowMissions(true);
}

void PlanetSetup::PlaceGreenhouse() {
    const Missions::QuestSO* dig = Quest(QuestID::DigGreenhouse, QuestLevel::One);
    const Missions::QuestSO* build = Quest(QuestID::BuildGreenhouse, QuestLevel::One);
    if (IsOpen(dig)) {
        if (engine::GameObject* area = Area(*dig)) hud_.AddToInstantiatedQuests(dig->questID, area);
        return;
    }
    // Three stages exclude each other: dig open shows the dig area, dig done but build not done
    // shows the dig mission's object, build done shows the build mission's object. If none
    // applies, nothing is spawned.
    const bool dug = IsDone(dig) && !IsDone(build);
    const Missions::QuestSO* shown = dug ? dig : IsDone(build) ? build : nullptr;
    if (!shown) return;
    engine::GameObject* greenhouse = Spawn(shown->questObject);
    if (!greenhouse) return;
    greenhouse->transform().SetPosition(SaveLoad::gameData.greenhouseLocation);
    // The indicator is switched on only in the dug stage, while the building is still to be done.
    if (dug)
        if (engine::Transform* indicator = greenhouse->transform().Find("Canvas-Object")) indicator->gameObject().SetActive(true);
}

void PlanetSetup::PlaceRow(QuestID id, QuestLevel level, Placed placed) {
    const Missions::QuestSO* quest = Quest(id, level);
    if (placed == Placed::Station) {
        // IsDone is false for null, which makes the dereference valid. An unfinished station gets
        // nothing here; its site comes from PlaceBuildingSite.
        if (IsDone(quest)) Station(*quest);
        return;
    }
    // The register check keeps a mission whose object the HUD already holds from getting a second
    // copy.
    if (!IsOpen(quest) || hud_.IsInstantiatedQuest(id)) return;
    engine::GameObject* placedObject = placed == Placed::Sample ? Spawn(quest->questObject) : Area(*quest);
    if (placedObject) hud_.AddToInstantiatedQuests(id, placedObject);
}

void PlanetSetup::PlaceBuildingSite() {
    const GameManager* game = GameManager::instance.Get();
    if (!game || !game->IsBuildMission() || !game->currentQuest) return;
    // Only the current mission's QuestID is compared, so at most one site is spawned, and none for
    // a build mission outside this list.
    for (QuestID site : {QuestID::BuildChargeStation1, QuestID::BuildChargeStation2, QuestID::BuildWaterStation,
                         QuestID::BuildAirStation, QuestID::BuildChargeStation3})
        if (game->currentQuest->questID == site) {
            Area(*game->currentQuest);
            return;
        }
}

}  // namespace Managers
