#pragma once
// Draws the 3D view: the sky of the world's Atmosphere, then every active Renderable as its
// shape in its flat colour, lit by the Atmosphere's sun with a sky and ground ambient and faded
// into the haze with distance, seen from one camera. See-through shapes (an alpha below 1,
// and discs) are drawn after the solid ones, farthest first. Round shapes seen small on screen are drawn with fewer
// facets; each mesh's copies are drawn nearest first, so that the depth test spares the
// rasteriser the hidden ones; a frame whose instances are the same as the last one's draws
// from the buffer already uploaded.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/runtime/World.h"
#include "frontend/gl/MeshLibrary.h"
#include "frontend/gl/ShaderProgram.h"
#include "frontend/render/SkyRenderer.h"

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
    // How many times the instance buffer was filled (a frame like the last one does not).
    int instanceUploads() const { return instanceUploads_; }
    // Segments around a round shape whose radius covers this many pixels on screen.
    static int SegmentsFor(float pixelRadius);

private:
    // One object to draw: its mesh, its distance along the view, its instance in unsorted_.
    struct Gathered {
        int key;
        float depth;
        std::uint32_t slot;
        bool seeThrough;
    };

    Matrix4 ProjectionOf(const engine::Camera& camera) const;
    // The sun, the ambient light and the haze (a plain light and no haze without an atmosphere).
    void SetLight(const engine::Atmosphere* atmosphere, engine::Vector3 toLight, engine::Vector3 eye);
    // `pixelsPerUnit`: screen pixels per world unit at view depth 1 (in depth units for an
    // orthographic view, whose depth is always 1).
    void Gather(const engine::World& world, const Matrix4& viewProjection, float pixelsPerUnit);
    // Whether a sphere can be seen: the view's six planes, taken from the projection.
    static bool InView(const Matrix4& viewProjection, engine::Vector3 centre, float radius);
    void Upload();
    // The solid shapes, or the see-through ones.
    void DrawGathered(bool seeThrough);

    ShaderProgram shader_;
    SkyRenderer sky_;
    MeshLibrary meshes_;
    GLuint instanceBuffer_ = 0;
    // All reused from frame to frame, so that drawing allocates nothing once they have grown.
    std::vector<Gathered> gathered_;
    std::vector<MeshInstance> unsorted_, instances_;
    std::vector<MeshInstance> uploaded_;  // what instanceBuffer_ holds
    int drawnObjects_ = 0;
    int instanceUploads_ = 0;
};

}  // namespace frontend
