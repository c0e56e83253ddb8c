#pragma once
// Drives the player's robot to a point on the ground the way a child does with two thumbs: one
// finger holds the HUD's joystick pushed forward (or lets go near the goal), the other drags on
// the turning area to the side the goal lies on. Nothing is moved directly: the fingers go
// through the scripted touch screen, so the robot moves only as far as the game lets it (a
// window open, no energy, a wall in the way).
//
//   RobotDriver driver(world, touch);
//   while (driver.Towards(pad, 1.5f) == RobotDriver::Drive::Moving) host.Frame();
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"

namespace engine {
class GameObject;
class ScriptedInput;
class World;
}  // namespace engine

namespace bot {

class RobotDriver {
public:
    enum class Drive { Moving, Arrived, NoRobot, NoControls };

    // The fingers the driver uses on the scripted touch screen.
    static constexpr int kStickFinger = 11;
    static constexpr int kTurnFinger = 12;

    RobotDriver(engine::World& world, engine::ScriptedInput& touch) : world_(world), touch_(touch) {}

    // One driver for the run: it knows which fingers are on the glass.
    // One frame of driving towards the point (its height is ignored): Arrived once the robot
    // stands within the radius, with both fingers lifted. When the robot pushes on and gets
    // nowhere (a boulder, a wall), it drives aside for a while, as a child steers round what
    // is in the way: first to one side, then, if that does not free it, farther to the other.
    Drive Towards(engine::Vector3 goal, float radius);
    // One frame of turning on the spot, to look around for something not in sight.
    Drive LookAround();
    // One frame of the joystick alone pushed that way (x right, y up; length 1 a full push), as
    // when the joystick moves something other than the robot: the turning finger is lifted.
    Drive Push(engine::Vector2 direction);
    // Lifts both fingers.
    void Release();

    // The heading error in degrees from the robot's facing to the goal, in -180..180; positive
    // when the goal lies to the robot's right (seen from above).
    // Where the robot faces: its body turns under the avatar's root.
    static engine::Vector3 Facing(const engine::GameObject& robot);
    static float HeadingError(engine::Vector3 facing, engine::Vector3 toGoal);

private:
    struct Finger {
        int id = 0;
        bool down = false;
        bool justLifted = false;
        engine::Vector2 pressedAt;
        engine::Ref<const engine::GameObject> area;  // the control it pressed
    };

    // Steers towards the point with both fingers; whether the stick is pushed on.
    bool Steer(const engine::GameObject& robot, engine::Vector3 point, const engine::GameObject& stickArea,
               const engine::GameObject& turnArea);
    // Notices a robot pushed on that does not move, and then picks the point to drive aside to.
    void WatchForBlock(engine::Vector3 at, engine::Vector3 toGoal, bool pushing);
    void EndDetourWhenDone(engine::Vector3 at);
    double Now() const;
    void Turn(const engine::GameObject& area, float amount);
    void Hold(Finger& finger, const engine::GameObject& area, engine::Vector2 pressAt, engine::Vector2 offset);
    void Lift(Finger& finger);

    engine::World& world_;
    engine::ScriptedInput& touch_;
    Finger stick_{kStickFinger, false, false, {}, {}};
    Finger turn_{kTurnFinger, false, false, {}, {}};
    bool turnRight_ = true;
    // Where and when the robot last got somewhere while pushed on, for noticing a block.
    engine::Vector3 progressAt_;
    double progressTime_ = -1;
    // A way round something in the way: the point aside, until when it is tried, how many ways
    // round this goal took (each goes farther) and to which side (1 right, -1 left).
    bool detouring_ = false;
    float detourSide_ = 1;
    engine::Vector3 detourTo_;
    double detourUntil_ = 0;
    int detours_ = 0;
    engine::Vector3 goal_;
};

}  // namespace bot
