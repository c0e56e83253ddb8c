/*
 * Switches one window between two panels: ShowPanel activates one and deactivates the other, so
 * they take turns.
 */
#include "multiplayer/LevelWindow.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"

MARVOLT_COMPONENT(UI::LevelWindow)
MARVOLT_METHODS(UI::LevelWindow, Show, Hide)

namespace UI {

void LevelWindow::ShowPanel(bool instructions) {
    // The window itself opens first; a panel reference that is unset is skipped.
    Window::Show();
    if (engine::GameObject* panel = info.Get()) panel->SetActive(instructions);
    if (engine::GameObject* panel = waiting.Get()) panel->SetActive(!instructions);
}

void LevelWindow::Show() { ShowPanel(true); }
void LevelWindow::ShowInfo() { Show(); }
void LevelWindow::ShowWaiting() { ShowPanel(false); }

}  // namespace UI
