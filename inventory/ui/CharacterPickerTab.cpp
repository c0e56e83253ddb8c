/*
 * Steps through the robot list and has the game manager apply the choice. The save record's index
 * is the only state of the choice: Step writes it first, then ShowName and Select read it back
 * through the list.
 */
#include "inventory/ui/CharacterPickerTab.h"

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "inventory/RobotList.h"

MARVOLT_COMPONENT(Inventory::CharacterPickerTab)
MARVOLT_METHODS(Inventory::CharacterPickerTab, Next, Previous, Select)

namespace Inventory {

void CharacterPickerTab::Start() { Robots(); }

const RobotList* CharacterPickerTab::Robots() {
    // Asks again on each call until a list is found, then keeps the pointer.
    if (!robots)
        if (Managers::GameManager* game = Managers::GameManager::instance.Get()) robots = game->robots.Get();
    return robots;
}

void CharacterPickerTab::SelectTab(bool isSelected) {
    UI::Tab::SelectTab(isSelected);
    ShowName();
}

void CharacterPickerTab::Next() { Step(+1); }
void CharacterPickerTab::Previous() { Step(-1); }

void CharacterPickerTab::Step(int by) {
    const RobotList* list = Robots();
    // An empty list must stop here, as the remainder below would divide by zero.
    if (!list || list->Count() == 0) return;
    const int count = list->Count();
    // Adding count keeps the left side from going negative: with 4 robots, a step back from 0
    // gives (0 - 1 + 4) % 4 = 3, and a step on from 3 gives 8 % 4 = 0.
    Managers::SaveLoad::gameData.selectedRobotIndex = (list->SelectedIndex() + by + count) % count;
    ShowName();
    Select();
}

void CharacterPickerTab::Select() {
    Managers::AudioManager::PlayCue(Managers::SFXType::MenuClick);
    const RobotList* list = Robots();
    if (!list) return;
    const int index = list->SelectedIndex();
    if (Managers::GameManager* game = Managers::GameManager::instance.Get()) game->SelectRobot(index);
}

void CharacterPickerTab::ShowName() {
    const RobotList* list = Robots();
    if (!list || !robotName) return;
    if (const RobotSO* robot = list->GetSelectedRobot()) robotName->text = robot->Name;
}

}  // namespace Inventory
