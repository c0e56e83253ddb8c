#pragma once
// How did saving the greenhouse feel? Six faces; shown by the planet HUD before the box puzzle,
// logged as "Feeling", and the planet HUD's short dialogue follows.
#include "dialogue/ReflectionWindow.h"

namespace Dialogues {

class FeelingWindow : public ReflectionWindow {
public:
    engine::Ref<engine::Toggle> laughingToggle, winkToggle, happyToggle, cryingToggle, stressedToggle, angryToggle;
    MARVOLT_FIELDS_WITH_BASE(FeelingWindow, ReflectionWindow, laughingToggle, winkToggle, happyToggle, cryingToggle,
                             stressedToggle, angryToggle)

protected:
    std::vector<engine::Toggle*> Toggles() const override;
    const char* ActionType() const override { return "Feeling"; }
    void Finish() override;
};

}  // namespace Dialogues
