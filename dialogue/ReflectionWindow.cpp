/*
 * Keeps one choice among the toggles a derived window supplies, and logs it with the answering
 * time. AfterAwake wires the toggles to OnToggle, Show starts the clock, and Confirm logs before
 * calling the derived Finish.
 */
#include "dialogue/ReflectionWindow.h"

#include <chrono>

#include <fmt/format.h>

#include "api/API_Handler.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"

MARVOLT_METHODS(Dialogues::ReflectionWindow, OnToggle, Confirm)

namespace Dialogues {

void ReflectionWindow::AfterAwake() {
    UI::Window::AfterAwake();
    for (engine::Toggle* toggle : Toggles()) {
        // Switched off silently, before the listener is added, so setup does not count as a
        // choice.
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.AddListener(this, [this](bool) { OnToggle(); });
    }
    chosenToggle = nullptr;
    if (confirmButton) confirmButton->interactable = false;
}

void ReflectionWindow::Show() {
    UI::Window::Show();
    beginTime = engine::UtcClock::Now();
}

void ReflectionWindow::OnToggle() {
    // Rescans all toggles rather than trusting the one that changed: if the second and fourth are
    // on, the second is chosen.
    chosenToggle = nullptr;
    for (engine::Toggle* toggle : Toggles())
        if (toggle->isOn) {
            chosenToggle = toggle;
            break;
        }
    if (confirmButton) confirmButton->interactable = bool(chosenToggle);
}

void ReflectionWindow::Confirm() {
    if (!chosenToggle) return;
    const std::string choice = chosenToggle->gameObject().name;
    const double seconds = std::chrono::duration<double>(engine::UtcClock::Now() - beginTime).count();
    engine::Debug::Log("Chosen: " + choice);
    Api::API_Handler::LogActionDictionary(
        ActionType(), std::vector<std::pair<std::string, std::string>>{{"Choice", choice}, {"Time(seconds)", fmt::format("{}", seconds)}});
    Finish();
}

}  // namespace Dialogues
