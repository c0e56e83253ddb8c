#pragma once
// The robot choice tab of the robot window: the chosen robot's name and the next and previous
// buttons, which go round the robot list and make the avatar wear the robot at once. The choice
// is the save record's selectedRobotIndex; it reaches the file with the record's next save.
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "ui/Tab.h"

namespace Inventory {

struct RobotList;

class CharacterPickerTab : public UI::Tab {
public:
    engine::Ref<engine::Text> robotName;
    MARVOLT_FIELDS(CharacterPickerTab, robotName)

    // The game manager's robot list, taken when the tab starts.
    const RobotList* robots = nullptr;

    void Start() override;
    void SelectTab(bool isSelected) override;
    void Next();
    void Previous();
    void Select();

private:
    void Step(int by);
    void ShowName();
    const RobotList* Robots();
};

}  // namespace Inventory
