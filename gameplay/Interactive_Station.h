#pragma once
// One of the colony's machines: the base, a charge station, the greenhouse (and its site), the
// water station, the air station, a building site, the locked box. A station knows its kind and
// whether it is broken, registers itself with the game manager (charge stations and sites do
// not: there are several), and drives the station missions:
//
//   Find      a snapshot of the station, then the next mission of the story is offered here;
//   Fix       with the tools and parts in the bag, a yes/no line "fix_station" whose yes (bound
//             in the scene data to DoAction) repairs it in 3 s; without them the missions window;
//   Build     on a building site during a build mission with every material, a yes/no line
//             whose yes builds the station in 5 s; the site then goes;
//   None      the greenhouse site: with the dig tool, the dug greenhouse is placed with the
//             joystick (PlacebleObject);
//   Deliver   the source station hands the robot the box to carry (deliveryObjectPrefab), the
//             destination takes it (the Place button) and the delivery completes;
//   Question  the station's dialogue.
//
// The base station sends the robot home, except during the two deliveries that end there.
// A broken station smokes (a copy of its fix mission's area under it); a broken charge station
// does not charge: its child "ChargeStation" loses the tag "ChargeStation" and hides "Indicator".
//
// Named children: "Canvas-Object" (the quest indicator), "Gui-QuestIndicator" (optional),
// "ChargeStation"/"Indicator" on charge stations.
#include <string>

#include "core/StationType.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "gameplay/Interactive.h"
#include "gameplay/StationStatus.h"

namespace Managers {
class GameCanvasManager;
}

namespace Gameplay {

class Interactive_Station : public Interactive {
public:
    // Seconds of the search snapshot and of putting a delivery down.
    static constexpr float kSnapshotSeconds = 1.5f;
    static constexpr float kDeliverSeconds = 1;

    Managers::StationType stationType = Managers::StationType::None;
    StationStatus status = StationStatus::Working;
    // What the robot carries away from this station for a delivery.
    std::string deliveryObjectPrefab;
    // The danger marker shown on the air and greenhouse stations during the air emergency.
    engine::Ref<engine::GameObject> dangerImage;

    MARVOLT_FIELDS_WITH_BASE(Interactive_Station, Interactive, stationType, status, deliveryObjectPrefab, dangerImage)

    // The planet HUD, taken at start.
    engine::Ref<Managers::GameCanvasManager> gcm;
    // The smoke of a broken station.
    engine::Ref<engine::GameObject> smoke;

    void OnDestroy() override;
    void AfterStart() override;
    void EnableBubble(bool show) override;
    void OnBubbleClicked() override;
    void DoAction() override;
    void InteractionDone() override;
    void SetNewQuest(const Missions::QuestSO* newQuest) override;

    // The quest markers shown and the station touchable, or neither.
    void ShowQuestIndicator(bool show) { ShowMarkersAndVolume(show); }

protected:
    void AQuestGotCompleted(const Missions::QuestSO& other) override;

private:
    // The current mission is a delivery under way that ends at this station.
    bool IsDeliveryDestination() const;
    bool HasItemsFor(const Missions::QuestSO& mission) const;
    bool IsEmergencyStation() const;
    void PressDuringDelivery();
    void PressForQuest();
    void StartDigging();
    void HandOverDelivery();
    // The robot carries the delivery and its destination shows its marker.
    void GiveDelivery();
    void PlayMainDialogue();
    // The first line of the station's dialogue (made when the data has none).
    Dialogues::Conversation& FirstLine();
    // Fix: the yes/no repair line with everything in the bag, else the missions window.
    void OfferFix();
    void ShowMissionsOn(const Missions::QuestSO& mission);
    void Break();
    void StopCharging();
    void ChargeAgain();
    void CreateSmoke(const Missions::QuestSO* mission);
    void CheckRepeated();
    void LogDelivery() const;
};

}  // namespace Gameplay
