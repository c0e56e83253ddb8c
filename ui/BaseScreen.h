#pragma once
// A terminal of the colony base with a trigger volume: while the robot (an object tagged
// "Player") stands in it, the terminal's bubble shows and the HUD's interact button offers it;
// pressing opens what the terminal is for:
//   Mission      the missions window          Customize    the robot picker with `window`
//   Door         the trip to the planet (once per scene): the camera turns to screenPoint, the
//                robot stops and the joystick goes away while the planet loads
//   Multiplayer  the lobby                    PlayerScore  the score window
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "ui/BaseScreenType.h"
#include "ui/Window.h"

namespace UI {

class BaseScreen : public engine::Behaviour {
public:
    static constexpr std::string_view kPlayerTag = "Player";

    BaseScreenType screenType = BaseScreenType::None;
    // What the camera turns to when the door opens.
    engine::Ref<engine::GameObject> screenPoint;
    engine::Ref<engine::Image> bubbleImage;
    // The robot picker's window (Customize).
    engine::Ref<Window> window;
    bool clicked = false;
    MARVOLT_FIELDS(BaseScreen, screenType, screenPoint, bubbleImage, window, clicked)

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnBubbleClicked();

private:
    void OpenDoor();
    void OfferButton(bool offer);
};

}  // namespace UI
