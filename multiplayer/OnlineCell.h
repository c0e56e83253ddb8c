#pragma once
// One online level on the level tab: its picture and name, a lock while the level is not open
// for this player (the button then does nothing), and a done mark once it was completed.
#include <functional>
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/OnlineQuestSo.h"

namespace UI {

class OnlineCell : public engine::Behaviour {
public:
    enum class State { Locked, Open, Done };

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> check;
    engine::Ref<engine::Button> button;
    MARVOLT_FIELDS(OnlineCell, _image, nameText, Lock, check, button)

    const Missions::OnlineQuestSo* level = nullptr;
    std::function<void(const Missions::OnlineQuestSo&)> click;

    // What the cell shows for the level under the save record's completed online levels.
    static State StateOf(const Missions::OnlineQuestSo& level);

    void Awake() override;
    void setView(const Missions::OnlineQuestSo& shown);
    void OnClick();
};

}  // namespace UI
