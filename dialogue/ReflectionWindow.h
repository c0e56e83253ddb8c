#pragma once
// A reflection question with one choice among a few toggles (how a mission felt, where to learn
// something): confirming logs the chosen toggle's object name and the seconds the child took
// to answer since the window showed, then hands over to the window's own ending. The confirm
// button is usable exactly while a toggle is on; the first toggle that is on, in the window's
// order, is the choice.
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/services/UtcClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/Window.h"

namespace Dialogues {

class ReflectionWindow : public UI::Window {
public:
    engine::Ref<engine::Button> confirmButton;
    MARVOLT_FIELDS_WITH_BASE(ReflectionWindow, UI::Window, confirmButton)

    engine::Ref<engine::Toggle> chosenToggle;
    engine::UtcClock::TimePoint beginTime{};

    void AfterAwake() override;
    using UI::Window::Show;
    void Show() override;
    void OnToggle();
    void Confirm();

protected:
    // The toggles in the order of choice.
    virtual std::vector<engine::Toggle*> Toggles() const = 0;
    // The action type of the log.
    virtual const char* ActionType() const = 0;
    // After the choice is logged.
    virtual void Finish() = 0;
};

}  // namespace Dialogues
