/*
 * Supplies the six faces to the base window, in a fixed order and without unassigned ones, and
 * ends through the planet HUD.
 */
#include "dialogue/FeelingWindow.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/hud/GameCanvasManager.h"

MARVOLT_COMPONENT(Dialogues::FeelingWindow)

namespace Dialogues {

std::vector<engine::Toggle*> FeelingWindow::Toggles() const {
    std::vector<engine::Toggle*> toggles;
    for (const auto& t : {laughingToggle, winkToggle, happyToggle, cryingToggle, stressedToggle, angryToggle})
        if (t) toggles.push_back(t.Get());
    return toggles;
}

// The cast gives null for another HUD or none; the window then hides itself.
void FeelingWindow::Finish() {
    if (auto* planet = dynamic_cast<Managers::GameCanvasManager*>(Managers::CanvasManager::instance.Get()))
        planet->ShowFeelingWindow(false);
    else
        Hide();
}

}  // namespace Dialogues
