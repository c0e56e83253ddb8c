/*
 * Turns a pile into an inventory item and times its return. The save entry under collectableID is
 * the lasting state: a successful Collect writes it, and AfterStart reads it to choose between
 * showing the pile, hiding it, and hiding it for the rest of its wait. During play, finished is
 * set when the pile is hidden and cleared when Respawn shows it again.
 */
#include "gameplay/Interactive_Collectable.h"

#include "audio/AudioManager.h"
#include "core/DateTime.h"
#include "core/GameManager.h"
#include "core/OBJExt.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "inventory/InventoryManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Gameplay::Interactive_Collectable)

namespace Gameplay {
namespace {

constexpr double kSecondsPerHour = 60 * 60;

void Play(Managers::SFXType cue) { Managers::AudioManager::PlayCue(cue); }

}  // namespace

void Interactive_Collectable::AfterStart() {
    const Inventory::CollectableItem* item = collectableItem.Get();
    if (!item && !collectablePack.Get()) return;
    const Inventory::CollectedItem* entry =
        Helpers::OBJExt::GetCollectable(Managers::SaveLoad::gameData.collectedItems, collectableID);
    if (!entry) return;
    // A pack without an item has no respawn time to read, so once recorded it stays hidden like an
    // item that does not respawn.
    if (!item || !item->isReSpawn) {
        Collected(true);
        return;
    }
    // Both moments are taken in UTC, so a changed time zone does not shift the age. With
    // reSpawnTime 2 and a pick-up 30 minutes ago, since is 1800 and respawn is 2 * 3600 = 7200,
    // which leaves a wait of 5400 seconds.
    const double since =
        double(Helpers::DateTime::Now().UtcTicks() - entry->GetCompletedAt().UtcTicks()) / Helpers::DateTime::TicksPerSecond;
    const double respawn = double(item->reSpawnTime) * kSecondsPerHour;
    if (since < respawn) {
        Collected(true);
        Respawn(float(respawn - since));
    }
}

void Interactive_Collectable::OnBubbleClicked() {
    Collect();
    // Matters after a refused pick-up, where it takes the offer down; after a successful one
    // finished is already set and the call returns early.
    EnableBubble(false);
}

void Interactive_Collectable::Collect() {
    const Inventory::CollectableItem* item = collectableItem.Get();
    if (!item) {
        engine::Debug::LogWarningf("{}: nothing to collect (no collectable item)", gameObject().name);
        return;
    }
    Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get();
    Inventory::InventoryManager* inventory =
        Managers::GameManager::instance ? Managers::GameManager::instance->GetinventoryManager() : nullptr;
    // The inventory must accept the item before anything is recorded or hidden, so a refusal or a
    // missing inventory leaves the pile and its save entry unchanged.
    if (!inventory || !inventory->Collect(*item)) {
        if (hud) hud->StartRoutine(hud->ShowCollectPopup("", 0, kNoRoomMessage));
        Play(Managers::SFXType::Cancel);
        return;
    }
    const Inventory::InventoryItem* given = item->item.Get();
    const bool glass = given && (given->type == Inventory::ItemType::Glass || given->type == Inventory::ItemType::PurpleRock);
    Play(glass ? Managers::SFXType::BreakGlass : Managers::SFXType::BreakRock);
    if (hud) hud->StartRoutine(hud->ShowCollectPopup(given ? given->uiDisplay : "", 1, ""));
    RecordPickUp();
    // Sets finished, so the Close that follows shuts the dialogue box without offering the pile
    // again.
    Collected(false);
    Close();
    if (Managers::GameManager::instance)
        if (PlayerManager* player = Managers::GameManager::instance->GetCurrentPlayer())
            if (PlayerMover* mover = player->PlayerMover()) mover->PickUpAnimation();
    Respawn(float(double(item->reSpawnTime) * kSecondsPerHour));
}

void Interactive_Collectable::RecordPickUp() {
    const std::string now = std::to_string(Helpers::DateTime::Now().ToBinary());
    auto& collected = Managers::SaveLoad::gameData.collectedItems;
    // A repeated pick-up overwrites the time of the existing entry, which keeps one moment per id
    // for AfterStart to measure from.
    if (Inventory::CollectedItem* entry = Helpers::OBJExt::GetCollectable(collected, collectableID))
        entry->completedAt = now;
    else
        collected.emplace_back(collectableID, now);
    Managers::SaveLoad::Save(true, nullptr);
}

void Interactive_Collectable::ShowPile(bool show) {
    SetChildActive("Object", show);
    SetChildActive("Gui-QuestIndicator", show);
    if (collectableCanvas) collectableCanvas->SetActive(show);
}

void Interactive_Collectable::Collected(bool initializing) {
    ShowPile(false);
    if (!initializing) {
        Helpers::OBJExt::PostDelay(*this, kCollectCueDelay, [] { Play(Managers::SFXType::Collect); });
        // Has to run before finished is set, since EnableBubble ignores a finished object.
        EnableBubble(false);
    }
    finished = true;
}

void Interactive_Collectable::Respawn(float waitBefore) {
    engine::Debug::Logf("Wait for seconds: {}", waitBefore);
    Helpers::OBJExt::PostDelay(*this, waitBefore, [this] {
        ShowPile(true);
        EnableBubble(false);
        finished = false;
    });
}

}  // namespace Gameplay
