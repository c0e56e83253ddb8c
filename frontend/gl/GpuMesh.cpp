/*
 * Uploads a built primitive once into static buffers and draws copies of it, with per-copy data
 * from a buffer the caller passes in. The constructor records attributes 0 and 1 in the vertex
 * array; DrawInstances sets attributes 2 to 9 again on each call, because the buffer and the
 * starting record may differ. An OpenGL context must be current for construction, drawing and
 * destruction.
 */
#include "frontend/gl/GpuMesh.h"

#include <cstddef>

namespace frontend {

GpuMesh::GpuMesh(const PrimitiveGeometry& geometry) : indexCount_(GLsizei(geometry.indices.size())) {
    using Vertex = PrimitiveGeometry::Vertex;
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(geometry.vertices.size() * sizeof(Vertex)), geometry.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer_);
    // The element buffer binding belongs to the bound vertex array, so DrawInstances gets it back
    // by binding the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(geometry.indices.size() * sizeof(std::uint32_t)), geometry.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GpuMesh::DrawInstances(GLuint instances, size_t first, size_t count) const {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // The starting record is applied as a byte offset in the attribute pointers: a record is 29
    // floats or 116 bytes, so `first` = 10 starts at byte 1160.
    const size_t base = first * sizeof(MeshInstance);
    const auto attribute = [&](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), reinterpret_cast<void*>(base + offset));
        glVertexAttribDivisor(location, 1);
    };
    // A matrix attribute takes one location per column: the model fills 2..5 and the normal matrix
    // 6..8.
    for (GLuint c = 0; c < 4; ++c) attribute(2 + c, 4, offsetof(MeshInstance, model) + c * 4 * sizeof(float));
    for (GLuint c = 0; c < 3; ++c) attribute(6 + c, 3, offsetof(MeshInstance, normal) + c * 3 * sizeof(float));
    attribute(9, 4, offsetof(MeshInstance, color));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, GLsizei(count));
}

}  // namespace frontend
