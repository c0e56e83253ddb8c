#include "bot/RobotDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/input/ScriptedInput.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace bot {
namespace {

// Beyond this error the robot turns on the spot before it drives.
constexpr float kTurnOnSpotDegrees = 50;
// The error at which the turning finger is dragged a full area width.
constexpr float kFullTurnDegrees = 30;
// Where the turning finger presses (a fraction of the area's width from its edge) and how far
// it drags at most, so that it stays inside the area.
constexpr float kEdgeMargin = 0.08f;
constexpr float kLongestDrag = 0.8f;
constexpr float kTurnRowFromBottom = 0.88f;
// A robot pushed on that has not got this far in this time is stuck against something; the way
// round goes this far aside (more each time) and is given this long at most.
constexpr float kProgressMetres = 0.5f;
constexpr double kBlockedSeconds = 1.0;
constexpr float kDetourMetres = 5;
constexpr double kDetourSeconds = 3;
// A goal this far from the last one is a new goal: its ways round start afresh.
constexpr float kNewGoalMetres = 2;
// How far the stick finger pushes: the mover takes about a hundred HUD units as full speed,
// and a push past the rim counts as full, so the driver pushes a little past it.
constexpr float kFullPushPixels = 140;

const engine::GameObject* ActiveControl(const engine::World& world, const char* name) {
    const engine::GameObject* control = world.Find(name);
    return control && control->activeInHierarchy() ? control : nullptr;
}

engine::Vector2 Centre(const engine::GameObject& area) {
    const engine::Rect r = engine::RectTransform::ScreenRectOf(area);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The robot's body turns under the avatar's root: the first object named "Robot" below it, in
// whichever robot model the player chose.
const engine::Transform* BodyOf(const engine::Transform& root) {
    for (const engine::Transform* child : root.children()) {
        if (child->gameObject().name == "Robot") return child;
        if (const engine::Transform* below = BodyOf(*child)) return below;
    }
    return nullptr;
}

}  // namespace

engine::Vector3 RobotDriver::Facing(const engine::GameObject& robot) {
    const engine::Transform* body = BodyOf(robot.transform());
    return (body ? *body : robot.transform()).forward();
}

float RobotDriver::HeadingError(engine::Vector3 facing, engine::Vector3 toGoal) {
    const float facingYaw = std::atan2(facing.x, facing.z);
    const float goalYaw = std::atan2(toGoal.x, toGoal.z);
    float error = (goalYaw - facingYaw) * engine::Mathf::Rad2Deg;
    while (error > 180) error -= 360;
    while (error < -180) error += 360;
    return error;
}

double RobotDriver::Now() const { return world_.unscaledTime(); }

RobotDriver::Drive RobotDriver::Towards(engine::Vector3 goal, float radius) {
    const engine::GameObject* robot = world_.FindWithTag("Player");
    if (!robot) {
        Release();
        return Drive::NoRobot;
    }
    const engine::GameObject* stickArea = ActiveControl(world_, "JoystickArea");
    const engine::GameObject* turnArea = ActiveControl(world_, "RotatorArea");
    if (!stickArea || !turnArea) {
        Release();
        return Drive::NoControls;
    }
    if (engine::Vector3{goal.x - goal_.x, 0, goal.z - goal_.z}.Magnitude() > kNewGoalMetres) {
        goal_ = goal;
        detouring_ = false;
        detours_ = 0;
    }
    const engine::Vector3 at = robot->transform().position();
    const engine::Vector3 toGoal{goal.x - at.x, 0, goal.z - at.z};
    if (toGoal.Magnitude() <= radius) {
        Release();
        detouring_ = false;
        detours_ = 0;
        return Drive::Arrived;
    }
    if (detouring_) EndDetourWhenDone(at);
    const bool pushing = Steer(*robot, detouring_ ? detourTo_ : goal, *stickArea, *turnArea);
    WatchForBlock(at, toGoal, pushing);
    return Drive::Moving;
}

bool RobotDriver::Steer(const engine::GameObject& robot, engine::Vector3 point, const engine::GameObject& stickArea,
                        const engine::GameObject& turnArea) {
    const engine::Vector3 at = robot.transform().position();
    const engine::Vector3 toPoint{point.x - at.x, 0, point.z - at.z};
    const float distance = toPoint.Magnitude();
    const float error = HeadingError(Facing(robot), toPoint);
    float push = std::abs(error) > kTurnOnSpotDegrees ? 0.0f : std::cos(error * engine::Mathf::Deg2Rad);
    push *= std::min(1.0f, distance / 3.0f + 0.25f);
    Turn(turnArea, std::clamp(error / kFullTurnDegrees, -1.0f, 1.0f));
    Hold(stick_, stickArea, Centre(stickArea), {0, push * kFullPushPixels});
    return push > 0.5f;
}

// A way round that got to its point has freed the robot: the next one, if something else is
// in the way, goes to the same side. One that ran out of time was blocked too: the other side.
void RobotDriver::EndDetourWhenDone(engine::Vector3 at) {
    if (engine::Vector3{detourTo_.x - at.x, 0, detourTo_.z - at.z}.Magnitude() < 1) detouring_ = false;
    else if (Now() > detourUntil_) {
        detouring_ = false;
        detourSide_ = -detourSide_;
    }
}

void RobotDriver::WatchForBlock(engine::Vector3 at, engine::Vector3 toGoal, bool pushing) {
    const bool moved = engine::Vector3{at.x - progressAt_.x, 0, at.z - progressAt_.z}.Magnitude() > kProgressMetres;
    if (!pushing || moved || progressTime_ < 0) {
        progressAt_ = at;
        progressTime_ = Now();
        return;
    }
    if (Now() - progressTime_ < kBlockedSeconds) return;
    // Aside at a right angle to the goal's way, farther each time.
    const engine::Vector3 way = toGoal.Normalized();
    const engine::Vector3 right{way.z, 0, -way.x};
    const float length = kDetourMetres * float(1 + detours_);
    detourTo_ = at + right * (detourSide_ * length);
    detourUntil_ = Now() + kDetourSeconds * double(1 + detours_);
    detouring_ = true;
    ++detours_;
    progressAt_ = at;
    progressTime_ = Now();
}

RobotDriver::Drive RobotDriver::LookAround() {
    const engine::GameObject* turnArea = ActiveControl(world_, "RotatorArea");
    if (!turnArea) {
        Release();
        return Drive::NoControls;
    }
    Lift(stick_);
    Turn(*turnArea, 0.5f);
    return Drive::Moving;
}

RobotDriver::Drive RobotDriver::Push(engine::Vector2 direction) {
    const engine::GameObject* stickArea = ActiveControl(world_, "JoystickArea");
    if (!stickArea) {
        Release();
        return Drive::NoControls;
    }
    Lift(turn_);
    Hold(stick_, *stickArea, Centre(*stickArea), direction * kFullPushPixels);
    return Drive::Moving;
}

// The turning area counts the drag from where the finger pressed, and lets a finger go that
// leaves it: the finger presses near the edge it drags away from, and presses again on the
// other side when the robot must turn the other way.
void RobotDriver::Turn(const engine::GameObject& area, float amount) {
    const engine::Rect r = engine::RectTransform::ScreenRectOf(area);
    const bool right = amount >= 0;
    if (turn_.down && right != turnRight_) {
        Lift(turn_);
        return;
    }
    turnRight_ = right;
    // The interact button and the yes/no buttons stand over the lower part of the turning area, and
    // a finger that slides onto another control leaves the area and stops turning: drag along its
    // upper band.
    const float y = r.y + r.height * kTurnRowFromBottom;
    const engine::Vector2 pressAt{right ? r.x + kEdgeMargin * r.width : r.x + (1 - kEdgeMargin) * r.width, y};
    Hold(turn_, area, pressAt, {amount * kLongestDrag * r.width, 0});
}

void RobotDriver::Hold(Finger& finger, const engine::GameObject& area, engine::Vector2 pressAt, engine::Vector2 offset) {
    // The control the finger pressed went away under it (a new scene came): a new control feels
    // only a new press.
    if (finger.down && finger.area.Get() != &area) {
        Lift(finger);
        return;
    }
    if (finger.justLifted) {
        // A finger lifted and put down before the next frame would only have moved: the screen
        // must see it off the glass once.
        finger.justLifted = false;
        return;
    }
    if (!finger.down) {
        finger.pressedAt = pressAt;
        finger.area = &area;
        finger.down = true;
        touch_.TouchAt(finger.id, finger.pressedAt);
        return;  // the press lands this frame; the drag starts with the next
    }
    touch_.TouchAt(finger.id, finger.pressedAt + offset);
}

void RobotDriver::Lift(Finger& finger) {
    if (!finger.down) return;
    touch_.Lift(finger.id);
    finger.down = false;
    finger.justLifted = true;
}

void RobotDriver::Release() {
    Lift(stick_);
    Lift(turn_);
}

}  // namespace bot
