/*
 * Slides one pin between crossings in a routine and reports goal changes to the controller. The
 * public Move picks the neighbour and starts the private Move, which leaves currentCross on the
 * old crossing until the slide is over. During that time IsSliding holds the controller back from
 * starting another step.
 */
#include "gameplay/Pin.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/PinPuzzleController.h"

MARVOLT_COMPONENT(Gameplay::Pin)

namespace Gameplay {

void Pin::Awake() {
    rect_ = GetComponent<engine::RectTransform>();
    origCross = currentCross;
}

void Pin::ResetPuzzle() {
    StopAllRoutines();
    // The stopped routine no longer clears this flag itself; left true, it would keep the
    // controller refusing moves.
    sliding_ = false;
    currentCross = origCross;
    if (currentCross) PlaceOn(*currentCross);
}

bool Pin::Move(MoveDirection direction) {
    Cross* target = currentCross ? currentCross->Neighbour(direction) : nullptr;
    if (target) {
        StartRoutine(Move(engine::Ref<Cross>(target)));
        return true;
    }
    if (currentCross) PlaceOn(*currentCross);
    return false;
}

engine::Routine Pin::Move(engine::Ref<Cross> targetCross) {
    sliding_ = true;
    if (atGoal) {
        if (puzzleController) puzzleController->PinGoal(pinPosition, false);
        atGoal = false;
    }
    const engine::Vector2 goal = targetCross->MyRectPosition();
    const float distance = 2 * engine::Vector2::Distance(rect_ ? rect_->anchoredPosition : goal, goal);
    // With crossings 50 units apart, distance is 100 and speed 400: the 50 units take 0.125 s,
    // while t gains 4 a second and reaches 1 after 0.25 s.
    const float speed = 4 * distance;
    // Twice the way at four times its length a second: there after 1/8 s, done after 1/4 s.
    for (float t = 0; distance > 0 && t < 1;) {
        if (rect_)
            rect_->anchoredPosition =
                engine::Vector2::MoveTowards(rect_->anchoredPosition, goal, engine::Time::deltaTime() * speed);
        co_await engine::EndOfFrame();
        t += engine::Time::deltaTime() * speed / distance;
    }
    sliding_ = false;
    if (!targetCross) co_return;  // the layout lost the crossing meanwhile
    PlaceOn(*targetCross);
    currentCross = targetCross;
    if (targetCross->isGoal) {
        if (puzzleController) puzzleController->PinGoal(pinPosition, true);
        atGoal = true;
    }
}

void Pin::PlaceOn(const Cross& cross) {
    if (rect_) rect_->anchoredPosition = cross.MyRectPosition();
}

}  // namespace Gameplay
