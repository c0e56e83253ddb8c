#pragma once
// Animates one interface element for as long as it is enabled, one step per physics step:
//   Shake   a short wobble about the view axis every 2 s (after an optional pop-up of curvePopUp)
//   SizeUp  (Once) grows the height from 0 to its authored height over 0.5 s
//   Rotate  a steady spin of `strength` degrees per second
//   Popup   the scale follows `curve`
//   Hover   the position follows `curve` (-1 .. 1 .. -1 over 2 s) along `axis`, times `strength`
//   Fly     the position follows curveX and curveY, times `strength`
// Shake, SizeUp and Hover build their own curve; the others take theirs from the scene data.
// With repeatType Loop the curves repeat with the period of their last key. Disabling the
// element stops it where it is.
#include "engine/anim/AnimationCurve.h"
#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/RectTransform.h"
#include "ui/RepeatType.h"
#include "ui/UiElementTweenType.h"

namespace UI {

class UITween_Element : public engine::Behaviour {
public:
    static constexpr float kShakeStartDelay = 0.5f;

    UiElementTweenType tweenType = UiElementTweenType::Shake;
    RepeatType repeatType = RepeatType::Loop;
    engine::AnimationCurve curve, curvePopUp, curveX, curveY;
    engine::Vector3 axis{0, 0, 0};
    float duration = 1;
    float strength = 1;
    MARVOLT_FIELDS(UITween_Element, tweenType, repeatType, curve, curvePopUp, curveX, curveY, axis, duration, strength)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Vector2 origPos{0, 0};
    engine::Vector2 origSize{0, 0};
    engine::Vector3 origScale{1, 1, 1};

private:
    void BuildCurve();
    engine::Routine PlayOnce();
    engine::Routine PlayLoop();
    engine::Routine PopUp();

    engine::Ref<engine::RectTransform> rect_;
};

}  // namespace UI
