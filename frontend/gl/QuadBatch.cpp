/*
 * Turns rectangles and triangle fans into one vertex list per frame and draws it with a single
 * shader. Begin empties the list and sets the projection. AddRect and AddFan append triangles,
 * calling Use first so that the list is split into runs where a texture has to change. End uploads
 * the list if it differs from the last upload, then issues one draw per run. Begin must come
 * before anything is added, because Upload can leave old vertices in vertices_.
 */
#include "frontend/gl/QuadBatch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace frontend {
namespace {

// The mode travels as a float attribute; adding 0.5 before int() rounds it to the nearest whole
// number, so 1.9999 still becomes 2.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = int(aMode + 0.5);
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
})";

// The mode is the same over a triangle, so a 2x2 block of pixels never mixes branches.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
uniform sampler2D uGlyphs;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
    if (vMode == 2) fragColor = vec4(vColor.rgb, vColor.a * texture(uGlyphs, vUv).r);
    else if (vMode == 1) fragColor = texture(uPicture, vUv) * vColor;
    else fragColor = vColor;
})";

constexpr GLenum kGlyphUnit = GL_TEXTURE0, kPictureUnit = GL_TEXTURE1;

}  // namespace

// Needs a current OpenGL context. glVertexAttribPointer records the buffer bound at that moment,
// so vertexBuffer_ is bound first. Indices 0 to 3 must match the layout locations in
// kVertexShader.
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
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, mode)));
    glBindVertexArray(0);
    vertices_.reserve(6 * 4096);
    uploaded_.reserve(6 * 4096);
    runs_.reserve(64);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void QuadBatch::Begin(int width, int height) {
    vertices_.clear();
    runs_.clear();
    drawCalls_ = 0;
    shader_.Use();
    shader_.Set("uProjection", Matrix4::Orthographic(0, float(width), 0, float(height)));
    shader_.Set("uGlyphs", int(kGlyphUnit - GL_TEXTURE0));
    shader_.Set("uPicture", int(kPictureUnit - GL_TEXTURE0));
}

// Must run before the vertices are appended, because a new run starts at the current
// vertices_.size(). A run has one slot for each kind of texture: with glyphs 5 and picture 0,
// picture 7 joins the run, but picture 8 after it opens a new one. Solid shapes read no texture
// and join whatever run is last.
void QuadBatch::Use(Mode mode, GLuint texture) {
    Run* run = runs_.empty() ? nullptr : &runs_.back();
    if (mode == Mode::Solid || texture == 0) {
        if (!run) runs_.push_back({vertices_.size()});
        return;
    }
    GLuint Run::*unit = mode == Mode::Glyph ? &Run::glyphs : &Run::picture;
    if (!run || (run->*unit != 0 && run->*unit != texture)) {
        runs_.push_back({vertices_.size()});
        run = &runs_.back();
    }
    run->*unit = texture;
}

void QuadBatch::AddRect(const engine::Rect& rect, const UvRect& uv, engine::Color color, Mode mode, GLuint texture,
                        const engine::Rect* clip) {
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    float u0 = uv.u0, v0 = uv.v0, u1 = uv.u1, v1 = uv.v1;
    if (clip) {
        // Cuts one axis and moves the texture coordinates by the same fractions. An edge from 10
        // to 30 clipped to 15 to 25 gives t0 = 0.25 and t1 = 0.75, so u from 0 to 1 becomes 0.25
        // to 0.75.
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
    // A rectangle wholly outside the clip comes out of cut with its high edge below its low one,
    // and is dropped here before Use can open a run for it.
    if (x1 <= x0 || y1 <= y0 || color.a <= 0) return;
    if (mode == Mode::Picture && texture == 0) mode = Mode::Solid;
    Use(mode, texture);
    const float m = float(mode);
    const Vertex a{x0, y0, u0, v0, color.r, color.g, color.b, color.a, m};
    const Vertex b{x1, y0, u1, v0, color.r, color.g, color.b, color.a, m};
    const Vertex c{x1, y1, u1, v1, color.r, color.g, color.b, color.a, m};
    const Vertex d{x0, y1, u0, v1, color.r, color.g, color.b, color.a, m};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void QuadBatch::AddFan(const std::vector<Vertex>& fan, Mode mode, GLuint texture) {
    if (fan.size() < 3) return;
    if (mode == Mode::Picture && texture == 0) mode = Mode::Solid;
    Use(mode, texture);
    const size_t first = vertices_.size();
    // Five points give three triangles, so nine vertices, each triangle starting at fan[0].
    for (size_t i = 1; i + 1 < fan.size(); ++i) vertices_.insert(vertices_.end(), {fan[0], fan[i], fan[i + 1]});
    for (size_t i = first; i < vertices_.size(); ++i) vertices_[i].mode = float(mode);
}

void QuadBatch::Upload() {
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    if (vertices_.size() == uploaded_.size() && std::memcmp(vertices_.data(), uploaded_.data(), bytes) == 0) return;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), vertices_.data(), GL_STREAM_DRAW);
    ++uploads_;
    std::swap(vertices_, uploaded_);  // vertices_ is filled afresh next frame
}

void QuadBatch::End() {
    if (vertices_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one, so 0.5 over an opaque 1 gives 0.5 + 0.5 = 1; with
    // GL_SRC_ALPHA it would drop to 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Taken before Upload, whose swap leaves the previous upload's vertices in vertices_.
    const size_t total = vertices_.size();
    Upload();
    for (size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        const size_t end = i + 1 < runs_.size() ? runs_[i + 1].first : total;
        if (end == run.first) continue;
        if (run.glyphs) {
            glActiveTexture(kGlyphUnit);
            glBindTexture(GL_TEXTURE_2D, run.glyphs);
        }
        if (run.picture) {
            glActiveTexture(kPictureUnit);
            glBindTexture(GL_TEXTURE_2D, run.picture);
        }
        glDrawArrays(GL_TRIANGLES, GLint(run.first), GLsizei(end - run.first));
        ++drawCalls_;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

}  // namespace frontend
