#pragma once
// Primitive geometry uploaded to the GPU: one vertex array with positions and normals.
#include <GL/glew.h>

#include "frontend/gl/PrimitiveGeometry.h"

namespace frontend {

class GpuMesh {
public:
    explicit GpuMesh(const PrimitiveGeometry& geometry);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;

private:
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace frontend
