#pragma once
// Collects the 2D triangles of the interface (rectangles, glyphs, pictures, pie-shaped fills)
// over a frame and draws them, in the order they were added, in as few calls as that order
// allows. Each vertex says how it is coloured (plain, a picture's texel, or a glyph's coverage
// from the atlas), so plain shapes and text share a draw; a draw ends only where a picture or
// glyph texture differs from the one the draw already uses. The frame's vertices go to the GPU
// in one upload, skipped when they are the same as the last frame's. Coordinates are screen
// pixels with the origin at the lower left.
#include <GL/glew.h>

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "frontend/gl/ShaderProgram.h"

namespace frontend {

class QuadBatch {
public:
    enum class Mode { Solid = 0, Picture = 1, Glyph = 2 };
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float mode;  // a Mode (set by AddRect and AddFan)
    };
    struct UvRect {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // u0,v0 at the rectangle's lower-left corner
    };

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void Begin(int screenWidth, int screenHeight);
    // The rectangle is cut to `clip` (its texture coordinates cut alike); nothing is drawn when
    // nothing is left. `texture` is the picture (Picture) or the glyph atlas (Glyph).
    void AddRect(const engine::Rect& rect, const UvRect& uv, engine::Color color, Mode mode, GLuint texture,
                 const engine::Rect* clip = nullptr);
    // A fan around fan[0] (a radial fill).
    void AddFan(const std::vector<Vertex>& fan, Mode mode, GLuint texture);
    // Draws what the frame added.
    void End();
    int drawCalls() const { return drawCalls_; }
    // How many frames filled the vertex buffer (a frame like the last one does not).
    int uploads() const { return uploads_; }

private:
    // Consecutive vertices drawn in one call, with the textures they read.
    struct Run {
        size_t first = 0;
        GLuint glyphs = 0, picture = 0;
    };

    void Use(Mode mode, GLuint texture);
    void Upload();

    ShaderProgram shader_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0;
    // Reused from frame to frame, so that drawing allocates nothing once they have grown.
    std::vector<Vertex> vertices_;
    std::vector<Vertex> uploaded_;  // what vertexBuffer_ holds
    std::vector<Run> runs_;
    int drawCalls_ = 0;
    int uploads_ = 0;
};

}  // namespace frontend
