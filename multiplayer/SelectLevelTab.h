#pragma once
// The level tab: one cell per online level of the session manager's catalogue, created from
// the last level to the first, each telling onLevelSelect when it is picked.
#include <functional>
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "multiplayer/LobbyPanel.h"
#include "missions/OnlineQuestSo.h"

namespace UI {

class SelectLevelTab : public LobbyPanel {
public:
    // The prefab of a level cell (an object with an OnlineCell).
    std::string cell;
    engine::Ref<engine::GameObject> content;
    // From one cell to the next.
    engine::Vector2 cellStep{-300, 0};
    MARVOLT_FIELDS(SelectLevelTab, cell, content, cellStep)

    std::function<void(const Missions::OnlineQuestSo&)> onLevelSelect;

    void Show(bool show) override;

private:
    void MakeCells();
};

}  // namespace UI
