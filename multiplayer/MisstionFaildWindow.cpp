/*
 * Counts down on the failure window and then asks the level manager to go back.
 */
#include "multiplayer/MisstionFaildWindow.h"

#include <string>

#include "core/OBJExt.h"
#include "engine/data/ComponentRegistry.h"
#include "multiplayer/OnlineLevelManager.h"

MARVOLT_COMPONENT(UI::MisstionFaildWindow)

namespace UI {

void MisstionFaildWindow::ShowSeconds(int seconds) {
    if (engine::Text* label = timer.Get()) label->text = std::to_string(seconds) + " s";
}

void MisstionFaildWindow::Show() {
    Window::Show();
    ShowSeconds(waitTime);
    Helpers::OBJExt::LoopDelay(*this, 1, waitTime, [this](int left) {
        ShowSeconds(left);
        // Earlier ticks only rewrite the label; just the tick with zero left schedules the return,
        // so Back is called once per countdown.
        if (left != 0) return;
        Helpers::OBJExt::PostDelay(*this, 1, [] {
            if (Managers::OnlineLevelManager* level = Managers::OnlineLevelManager::ins.Get()) level->Back();
        });
    });
}

}  // namespace UI
