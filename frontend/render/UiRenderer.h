#pragma once
// Draws the interface over the 3D view: the root canvases in their drawing order and, inside
// each, its graphics depth first in sibling order (Canvas::CollectGraphics), each with its
// colour times the canvas groups' alpha (Graphic::DrawnColor) and the state tint of the control
// it shows (Selectable::StateTint), cut to the RectMask2D areas above it. Images draw their
// picture or plain colour with the fill amount; texts are shaped by TextShaper and drawn from
// the glyph atlas, aligned in their rectangle, with <sprite=N> icons in line; the focused text
// field shows a blinking caret where typing goes. Playing video players cover the screen with
// an animated title card.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/runtime/World.h"
#include "frontend/gl/GlyphAtlas.h"
#include "frontend/gl/QuadBatch.h"
#include "frontend/gl/TextureLibrary.h"
#include "frontend/text/TextShaper.h"

namespace engine {
class Canvas;
class Graphic;
class Selectable;
class VideoPlayer;
}

namespace frontend {

class UiRenderer {
public:
    UiRenderer(TextShaper& shaper, TextureLibrary& textures);

    void Draw(engine::World& world, int width, int height);
    int drawCalls() const { return batch_.drawCalls(); }
    int vertexUploads() const { return batch_.uploads(); }

private:
    struct Tint {
        const engine::Graphic* graphic;
        size_t order;  // of its control in the search: a later control wins a shared graphic
        engine::Color color;
    };

    // Where the logical end of a drawn text lies: the caret's place.
    struct TextEnd {
        float x = 0, baseline = 0, ascender = 0, descender = 0;
    };

    void CollectTints(engine::World& world);
    const engine::Color* TintOf(const engine::Graphic& graphic) const;
    void DrawGraphic(engine::Graphic& graphic, float scale, int screenHeight);
    void DrawImage(const engine::Image& image, engine::Rect rect, engine::Color color, const engine::Rect* clip);
    void DrawFilled(const engine::Image& image, engine::Rect rect, QuadBatch::UvRect uv, engine::Color color,
                    QuadBatch::Mode mode, GLuint texture, const engine::Rect* clip);
    void DrawRadial(const engine::Image& image, engine::Rect rect, engine::Color color, QuadBatch::Mode mode, GLuint texture);
    TextEnd DrawText(const engine::Text& text, engine::Rect rect, engine::Color color, float scale, const engine::Rect* clip);
    const ShapedText& ShapeFitting(const engine::Text& text, engine::Rect rect, float scale);
    void DrawIcon(int index, float x, float baseline, float size, engine::Color color, const engine::Rect* clip);
    void DrawCaret(const TextEnd& end, engine::Color color);
    void DrawVideoCard(const engine::VideoPlayer& player, int width, int height);

    TextShaper& shaper_;
    TextureLibrary& textures_;
    GlyphAtlas atlas_;
    QuadBatch batch_;
    // Lists reused from frame to frame, so that an unchanged frame allocates nothing.
    std::vector<engine::Canvas*> canvases_;
    std::vector<engine::Graphic*> graphics_;
    std::vector<engine::Selectable*> selectables_;
    std::vector<engine::VideoPlayer*> videos_;
    std::vector<Tint> tints_;  // sorted by graphic, then order
    std::vector<QuadBatch::Vertex> fan_;
    const engine::Text* caretText_ = nullptr;
    double now_ = 0;
    std::string iconName_;
};

}  // namespace frontend
