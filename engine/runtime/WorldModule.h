#pragma once
// A subsystem that the world drives at fixed points of the frame: physics in the fixed step,
// input and network pumps at the poll point, the renderer at the render point.
namespace engine {

class World;
class GameObject;

class WorldModule {
public:
    virtual ~WorldModule() = default;
    // Step 3 of a frame: read input, pump network clients (their callbacks run here).
    virtual void Poll(World& world) {}
    // In each fixed step, after FixedUpdate.
    virtual void PhysicsStep(World& world, float fixedDeltaTime) {}
    // Step 7: draw the frame.
    virtual void Render(World& world) {}
    // An object is about to be removed for good (its components are still there).
    virtual void ObjectDestroyed(World& world, GameObject& object) {}
};

}  // namespace engine
