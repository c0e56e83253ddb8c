/*
 * Finds the Window on its own object once, in Awake; without one, selecting does nothing.
 */
#include "ui/Tab.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/Window.h"

MARVOLT_COMPONENT(UI::Tab)

namespace UI {

void Tab::Awake() { m_window = GetComponent<Window>(); }

void Tab::SelectTab(bool isSelected) {
    if (!m_window) return;
    if (isSelected)
        m_window->Show();
    else
        m_window->Hide();
}

}  // namespace UI
