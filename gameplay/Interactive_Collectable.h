#pragma once
// A collectable in the world (a rock pile, scrap): the interact button puts its item into the
// bag. A full bag refuses it with the popup "لايوجد سعة بالمخزن" and the Cancel cue, and the
// pile stays. A picked-up pile hides its model ("Object"), its quest marker and its canvas,
// is written with the moment of the pick-up into the save record's collectedItems under
// collectableID, and comes back after the item's respawn time.
//
// At scene start the record decides: no entry, available; an entry of an item that does not
// respawn, hidden for good; an entry younger than the respawn time, hidden and back when the
// rest of that time has passed; an older one, available.
#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "gameplay/Interactive.h"
#include "inventory/CollectableItem.h"
#include "inventory/CollectablePack.h"

namespace Gameplay {

class Interactive_Collectable : public Interactive {
public:
    // The message of a full bag.
    static constexpr const char* kNoRoomMessage = "لايوجد سعة بالمخزن";
    // Seconds from a pick-up to its Collect cue.
    static constexpr float kCollectCueDelay = 0.5f;

    engine::AssetRef<Inventory::CollectablePack> collectablePack;
    engine::AssetRef<Inventory::CollectableItem> collectableItem;
    engine::Ref<engine::GameObject> collectableCanvas;
    // The object's id in the save record's collectedItems.
    int collectableID = 0;
    MARVOLT_FIELDS_WITH_BASE(Interactive_Collectable, Interactive, collectablePack, collectableItem, collectableCanvas,
                             collectableID)

    void OnBubbleClicked() override;
    void Collect();
    // Hides the pile; a pick-up (not the scene start) also plays the Collect cue.
    void Collected(bool initializing);
    // Brings the pile back after the seconds.
    void Respawn(float waitBefore);

protected:
    void AfterStart() override;

private:
    void ShowPile(bool show);
    void RecordPickUp();
};

}  // namespace Gameplay
