#pragma once
// One public room on the public rooms tab: its name and a join button that tells the tab and
// then asks the session manager to join the room by its name.
#include <functional>

#include "engine/data/Reflect.h"
#include "engine/net/RoomInfo.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace UI {

class RoomCell : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> joinBtn;
    MARVOLT_FIELDS(RoomCell, nameText, joinBtn)

    engine::RoomInfo roomInfo;

    void Awake() override;
    void SetRoom(const engine::RoomInfo& room, std::function<void()> onClick);
    void Join();

private:
    std::function<void()> onClick_;
};

}  // namespace UI
