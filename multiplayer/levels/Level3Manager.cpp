/*
 * Keeps two lists of placed fuses, one for each robot, and reports the goal when their sizes add
 * up to the quest's total. Both Add methods end in CheckCompleted, which reads the total afresh
 * through the OnlineLevel found in Start. ShowInteractButton only passes the request on to the
 * HUD.
 */
#include "multiplayer/levels/Level3Manager.h"

#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "multiplayer/levels/Level3Interactive.h"
#include "multiplayer/OnlineLevel.h"
#include "multiplayer/OnlineLevelManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Gameplay::Level3Manager)

namespace Gameplay {

void Level3Manager::Start() { onlineLevel = GetComponent<Managers::OnlineLevel>(); }

// The HUD's own operation: it takes the icon from the same table and keeps the Busy rule.
void Level3Manager::ShowInteractButton(bool show, std::function<void()> action, Managers::ActionType type) {
    if (Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get())
        hud->ShowInteractButton(show, std::move(action), type);
}

void Level3Manager::AddCollectedByMe(Level3Interactive& fuse) {
    // The list is not searched for the fuse first, so call this once for each placement; a second
    // call would count it twice.
    collectedByMe.emplace_back(&fuse);
    CheckCompleted();
}

void Level3Manager::AddCollectedByOther(Level3Interactive& fuse) {
    collectedByOther.emplace_back(&fuse);
    CheckCompleted();
}

int Level3Manager::TotalDeliverCount() const {
    const Managers::OnlineLevel* level = onlineLevel.Get();
    const Missions::OnlineQuestSo* quest = level ? level->onlineQuest.Get() : nullptr;
    // Without a level or quest this gives 0, which cannot match after an Add, as at least one fuse
    // is then listed.
    return quest ? quest->TotalDeliverCount : 0;
}

void Level3Manager::CheckCompleted() {
    const int placed = static_cast<int>(collectedByMe.size() + collectedByOther.size());
    engine::Debug::Log("CheckCompleted=>" + std::to_string(placed));
    // The test is for equality, so the goal is reported at the exact total and not again for later
    // fuses. With a total of 4, three of mine and one of the partner's give 3 + 1 = 4.
    if (placed != TotalDeliverCount()) return;
    engine::Debug::Log("Misstion Done=>" + std::to_string(placed));
    if (Managers::OnlineLevelManager* level = Managers::OnlineLevelManager::ins.Get()) level->GoalReached();
    else engine::Debug::LogError("Level3Manager: no online level manager to tell that the goal is reached");
}

}  // namespace Gameplay
