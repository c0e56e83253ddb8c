#include "frontend/gl/QuadBatch.h"

#include <algorithm>
#include <cstddef>

namespace frontend {
namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
})";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    if (uMode == 1) fragColor = texture(uTexture, vUv) * vColor;
    else if (uMode == 2) fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
    else fragColor = vColor;
})";

}  // namespace

QuadBatch::QuadBatch() : shader_("interface", kVertexShader, kFragmentShader) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    vertices_.reserve(6 * 4096);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void QuadBatch::Begin(int width, int height) {
    vertices_.clear();
    drawCalls_ = 0;
    shader_.Use();
    shader_.Set("uProjection", Matrix4::Orthographic(0, float(width), 0, float(height)));
    shader_.Set("uTexture", 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::Use(Mode mode, GLuint texture) {
    if (mode == Mode::Solid) texture = 0;
    if (vertices_.empty() || (mode == mode_ && texture == texture_)) {
        mode_ = mode;
        texture_ = texture;
        return;
    }
    Flush();
    mode_ = mode;
    texture_ = texture;
}

void QuadBatch::AddRect(const engine::Rect& rect, const UvRect& uv, engine::Color color, Mode mode, GLuint texture,
                        const engine::Rect* clip) {
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    float u0 = uv.u0, v0 = uv.v0, u1 = uv.u1, v1 = uv.v1;
    if (clip) {
        const auto cut = [](float& lo, float& hi, float& tlo, float& thi, float min, float max) {
            const float span = hi - lo;
            if (span <= 0) return;
            const float newLo = std::max(lo, min), newHi = std::min(hi, max);
            const float t0 = (newLo - lo) / span, t1 = (newHi - lo) / span;
            const float a = tlo, b = thi;
            tlo = a + (b - a) * t0;
            thi = a + (b - a) * t1;
            lo = newLo;
            hi = newHi;
        };
        cut(x0, x1, u0, u1, clip->x, clip->x + clip->width);
        cut(y0, y1, v0, v1, clip->y, clip->y + clip->height);
    }
    if (x1 <= x0 || y1 <= y0 || color.a <= 0) return;
    Use(mode, texture);
    const Vertex a{x0, y0, u0, v0, color.r, color.g, color.b, color.a};
    const Vertex b{x1, y0, u1, v0, color.r, color.g, color.b, color.a};
    const Vertex c{x1, y1, u1, v1, color.r, color.g, color.b, color.a};
    const Vertex d{x0, y1, u0, v1, color.r, color.g, color.b, color.a};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void QuadBatch::AddFan(const std::vector<Vertex>& fan, Mode mode, GLuint texture) {
    if (fan.size() < 3) return;
    Use(mode, texture);
    for (size_t i = 1; i + 1 < fan.size(); ++i) vertices_.insert(vertices_.end(), {fan[0], fan[i], fan[i + 1]});
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    shader_.Use();
    shader_.Set("uMode", int(mode_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace frontend
