#pragma once
// A view of the world that the renderer draws: a perspective (fieldOfView, vertical, in degrees)
// or orthographic (orthographicSize, half the view's height) projection looking along the
// object's forward axis, cleared to backgroundColor. Cameras are drawn in order of depth; the
// main camera is the enabled one on an object tagged "MainCamera". The renderer sets `aspect`
// (width / height) to its window's.
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/runtime/Behaviour.h"

namespace engine {

class World;

class Camera : public Behaviour {
public:
    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;
    float aspect = 16.0f / 9.0f;
    MARVOLT_FIELDS(Camera, fieldOfView, orthographic, orthographicSize, nearClipPlane, farClipPlane, backgroundColor, depth)

    // The main camera of the current world, or null.
    static Camera* main();
    static Camera* MainOf(const World& world);
    // The enabled cameras of a world in drawing order (lowest depth first).
    static std::vector<Camera*> AllOf(const World& world);
    // The same into a list the caller keeps, allocating nothing once it has grown (the renderer
    // asks every frame).
    static void AllOf(const World& world, std::vector<Camera*>& out);

    // Viewport coordinates: (0, 0) bottom left, (1, 1) top right; z is the distance in front
    // of the camera (negative behind it).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
