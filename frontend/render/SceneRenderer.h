#pragma once
// Draws the 3D view: every active Renderable of the world as its primitive shape in its flat
// colour, lit by one directional light (from above, in front and to the left) with a sky and
// ground ambient, seen from one camera.
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/runtime/World.h"
#include "frontend/gl/MeshLibrary.h"
#include "frontend/gl/ShaderProgram.h"

namespace frontend {

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the scene from the camera, first clearing to its background colour (or, for a
    // camera drawn over another, only the depth).
    void Draw(engine::World& world, engine::Camera& camera, int width, int height, bool clearColour = true);
    // Without any camera: the background alone, so the interface still has something under it.
    static void ClearOnly(engine::Color background);
    int drawnObjects() const { return drawnObjects_; }

private:
    Matrix4 ProjectionOf(const engine::Camera& camera) const;
    void Gather(engine::World& world, const Matrix4& viewProjection);
    // Whether a sphere can be seen: the view's six planes, taken from the projection.
    static bool InView(const Matrix4& viewProjection, engine::Vector3 centre, float radius);
    void DrawGathered();

    ShaderProgram shader_;
    MeshLibrary meshes_;
    GLuint instanceBuffer_ = 0;
    std::vector<std::pair<int, MeshInstance>> gathered_;  // (mesh key, instance), reused every frame
    std::vector<MeshInstance> instances_;
    int drawnObjects_ = 0;
};

}  // namespace frontend
