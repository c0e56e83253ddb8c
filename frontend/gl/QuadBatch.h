#pragma once
// Collects the 2D triangles of the interface (rectangles, glyphs, pictures, pie-shaped fills)
// and draws them in as few calls as the order allows: consecutive shapes with the same texture
// and mode share one draw. Coordinates are screen pixels with the origin at the lower left.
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
    // nothing is left.
    void AddRect(const engine::Rect& rect, const UvRect& uv, engine::Color color, Mode mode, GLuint texture,
                 const engine::Rect* clip = nullptr);
    // A fan around vertices[0] (a radial fill).
    void AddFan(const std::vector<Vertex>& fan, Mode mode, GLuint texture);
    void End() { Flush(); }
    int drawCalls() const { return drawCalls_; }

private:
    void Use(Mode mode, GLuint texture);
    void Flush();

    ShaderProgram shader_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    Mode mode_ = Mode::Solid;
    GLuint texture_ = 0;
    int drawCalls_ = 0;
};

}  // namespace frontend
