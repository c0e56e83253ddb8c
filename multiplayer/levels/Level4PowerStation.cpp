/*
 * Collects full boxes and reports the goal when the number held equals totalBoxes. Drop attaches a
 * box to the station, hides it and records it in drops, which serves both as the count and as the
 * guard against repeats. ShowQuestIndicator switches the markers together with the collider, so
 * boxes can be placed only while the station is marked.
 */
#include "multiplayer/levels/Level4PowerStation.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "multiplayer/OnlineLevelManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Gameplay::Level4PowerStation)

namespace Gameplay {

void Level4PowerStation::ShowInteractButton(bool show, std::function<void()> action, Managers::ActionType type) {
    if (Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get())
        hud->ShowInteractButton(show, std::move(action), type);
}

void Level4PowerStation::ShowQuestIndicator(bool show) {
    for (const char* marker : {"Canvas-Object", "Gui-QuestIndicator"})
        if (engine::Transform* found = transform().Find(marker)) found->gameObject().SetActive(show);
    if (engine::Collider* volume = GetComponent<engine::Collider>()) volume->enabled = show;
}

void Level4PowerStation::Drop(engine::GameObject* box) {
    if (!box) return;
    const bool known =
        std::any_of(drops.begin(), drops.end(), [box](const engine::Ref<engine::GameObject>& d) { return d.Get() == box; });
    // Without this check one box reported twice would make 2 of 2 and reach the goal while the
    // other was still out.
    if (known) return engine::Debug::LogWarning(box->name + " is in the station already");
    box->transform().SetParent(&transform(), true);
    box->SetActive(false);
    drops.emplace_back(box);
    // With totalBoxes at 2, the first box returns here and the second goes on to report the goal.
    if (static_cast<int>(drops.size()) != totalBoxes) return;
    if (Managers::OnlineLevelManager* level = Managers::OnlineLevelManager::ins.Get()) level->GoalReached();
    else engine::Debug::LogError("Level4PowerStation: no online level manager to tell that the goal is reached");
}

}  // namespace Gameplay
