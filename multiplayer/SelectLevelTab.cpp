/*
 * Fills the level tab with clickable cells each time it is shown; hiding it leaves the cells
 * alone. Show lets LobbyPanel do its part first, then MakeCells empties the container and builds a
 * cell for each usable entry of the manager's catalogue. A click passes from the cell through its
 * click handler to onLevelSelect, which is looked up at that moment and so may be set after the
 * cells exist.
 */
#include "multiplayer/SelectLevelTab.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "multiplayer/MultiPlayerManager.h"
#include "multiplayer/OnlineCell.h"

MARVOLT_COMPONENT(UI::SelectLevelTab)

namespace UI {

void SelectLevelTab::Show(bool show) {
    LobbyPanel::Show(show);
    if (show) MakeCells();
}

void SelectLevelTab::MakeCells() {
    engine::GameObject* parent = content.Get();
    Managers::MultiPlayerManager* manager = Managers::MultiPlayerManager::instance.Get();
    const Missions::OnlineQuestList* list = manager ? manager->levels.Get() : nullptr;
    if (!parent || !list) {
        engine::Debug::LogError("SelectLevelTab: no cell container or no online level catalogue");
        return;
    }
    for (engine::Transform* child : parent->transform().children()) engine::Destroy(&child->gameObject());
    int index = 0;
    for (auto it = list->OnlineQuests.rbegin(); it != list->OnlineQuests.rend(); ++it) {
        const Missions::OnlineQuestSo* level = it->Get();
        if (!level) continue;
        engine::GameObject* made = engine::Instantiate(cell, &parent->transform());
        OnlineCell* view = made ? made->GetComponent<OnlineCell>() : nullptr;
        if (!view) continue;
        // The index grows only when a cell is placed, so a null level or a failed prefab leaves no
        // gap.
        PlaceInList(*made, index++, cellStep);
        view->setView(*level);
        view->click = [this](const Missions::OnlineQuestSo& chosen) {
            if (onLevelSelect) onLevelSelect(chosen);
            engine::Debug::Logf("SelectedLevel is Level{}", static_cast<int>(chosen.OnlineID));
        };
    }
}

}  // namespace UI
