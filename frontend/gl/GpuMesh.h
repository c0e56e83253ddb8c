#pragma once
// Primitive geometry uploaded to the GPU: one vertex array with positions and normals, drawn
// once per instance of a buffer of MeshInstance records (so a scene of hundreds of objects of
// a few shapes costs a few draw calls).
#include <GL/glew.h>

#include "frontend/gl/PrimitiveGeometry.h"

namespace frontend {

// What one drawn copy of a mesh carries: its model matrix and normal matrix (column-major) and
// its colour. Vertex attributes 2..9 of the mesh's shader.
struct MeshInstance {
    float model[16];
    float normal[9];
    float color[4];
};

class GpuMesh {
public:
    explicit GpuMesh(const PrimitiveGeometry& geometry);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Draws `count` instances read from `instances` starting at record `first`.
    void DrawInstances(GLuint instances, size_t first, size_t count) const;

private:
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace frontend
