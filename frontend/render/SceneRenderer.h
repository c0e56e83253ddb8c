#pragma once
// Draws the 3D view: every active Renderable of the world as its primitive shape in its flat
// colour, lit by one directional light (from above, in front and to the left) with a sky and
// ground ambient, seen from one camera.
#include "engine/camera/Camera.h"
#include "engine/runtime/World.h"
#include "frontend/gl/MeshLibrary.h"
#include "frontend/gl/ShaderProgram.h"

namespace frontend {

class SceneRenderer {
public:
    SceneRenderer();

    // Clears the camera's area to its background colour and draws the scene from it.
    void Draw(engine::World& world, engine::Camera& camera, int width, int height);
    // Without any camera: the background alone, so the interface still has something under it.
    static void ClearOnly(engine::Color background);
    int drawnObjects() const { return drawnObjects_; }

private:
    Matrix4 ProjectionOf(const engine::Camera& camera) const;

    ShaderProgram shader_;
    MeshLibrary meshes_;
    int drawnObjects_ = 0;
};

}  // namespace frontend
