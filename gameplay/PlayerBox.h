#pragma once
// A robot's box of online level 4. The local robot's drone brings it items (the box offers
// itself to a carrying drone over its Arrow volume); once it holds its level's TotalDeliverCount
// items it is full: the drone flies home, the box closes and offers itself to the local robot,
// which carries it to the power station's placing volume (tag "Goal") and puts it in.
//
// Remote calls to the partner: "DropItem" (an item went in; the partner's copy does not change:
// each device fills only the boxes of its own drone), "Carry" (the partner's robot took the box)
// and "DropBox" (it put the box into the station), so both stations count both boxes.
//
// The box replaces Interactive's first-frame step (it offers no mission), so its network view is
// a field of the scene data rather than taken at start.
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/netsync/NetworkView.h"
#include "engine/runtime/Ref.h"
#include "gameplay/Arrow.h"
#include "gameplay/Interactive.h"
#include "multiplayer/OnlineLevel.h"
#include "multiplayer/levels/Level4PowerStation.h"

namespace Gameplay {

class PlayerBox : public Interactive {
public:
    static constexpr const char* kByMe = "Me";
    static constexpr const char* kByOther = "Other";

    // The slots in the box; a slot is filled when its object is active.
    std::vector<engine::Ref<engine::GameObject>> dropLocations;
    engine::Ref<Gameplay::Arrow> Arrow;
    engine::Ref<Managers::OnlineLevel> onlineLevel;
    // The box model; its animator has the trigger "Close".
    engine::Ref<engine::GameObject> myBox;
    engine::Ref<Level4PowerStation> targetStation;
    engine::Ref<engine::NetworkView> networkView;
    MARVOLT_FIELDS_WITH_BASE(PlayerBox, Interactive, dropLocations, Arrow, onlineLevel, myBox, targetStation, networkView)

    bool canInteract = true;
    std::string carriedBy;
    bool isFull = false;

    void Start() override;
    void AfterStart() override;

    void OnBubbleClicked() override;
    // Puts an item into the first free slot (the first when all are filled).
    void Drop(engine::GameObject* item);
    void CheckCompleted();
    void ShowQuestIndicator(bool show);
    // The slots that make the box full: the level's TotalDeliverCount.
    int TotalDeliverCount() const;
    int FilledSlots() const;

    // The partner's calls.
    void OtherCarry();
    void OtherDropBox();

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void PutIntoStation();
};

}  // namespace Gameplay
