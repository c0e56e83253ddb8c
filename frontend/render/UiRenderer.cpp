/*
 * Turns the world's canvases into screen quads each frame: images, text with inline icons and a
 * caret, and cards for playing videos. Draw first gathers the tints of the selectables and the
 * text being edited, then walks the canvases, slipping video cards between them, and sends each
 * graphic down the image or the text path. All of it goes into one batch between Begin and End, in
 * painting order. Coordinates are pixels with y growing upwards, so a rectangle's top is y plus
 * height.
 */
#include "frontend/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/video/VideoPlayer.h"

namespace frontend {
namespace {

// Unpacks red from the highest byte down to alpha in the lowest, then scales that alpha by the
// caller's. 0xFF000080 with alpha 0.5 gives red at about 0.25.
engine::Color TagColor(std::uint32_t rgba, float alpha) {
    return {float(rgba >> 24 & 0xFF) / 255.0f, float(rgba >> 16 & 0xFF) / 255.0f, float(rgba >> 8 & 0xFF) / 255.0f,
            float(rgba & 0xFF) / 255.0f * alpha};
}

enum class Column { Left, Center, Right };
enum class Row { Upper, Middle, Lower };

// Alignments are numbered row by row, three columns to a row: 5 gives column 2, Right, and row 1,
// Middle.
Column ColumnOf(engine::Text::Alignment a) {
    const int i = int(a) % 3;
    return i == 0 ? Column::Left : i == 1 ? Column::Center : Column::Right;
}
Row RowOf(engine::Text::Alignment a) {
    const int i = int(a) / 3;
    return i == 0 ? Row::Upper : i == 1 ? Row::Middle : Row::Lower;
}

engine::Rect Scaled(const engine::Rect& r, float s) { return {r.x * s, r.y * s, r.width * s, r.height * s}; }

}  // namespace

UiRenderer::UiRenderer(TextShaper& shaper, TextureLibrary& textures)
    : shaper_(shaper), textures_(textures), atlas_(shaper.fonts()) {
    graphics_.reserve(1024);
}

// Rebuilds the frame's tint table and finds the text that needs a caret. The caret pointer is
// cleared first, so one from an earlier frame is not kept. Read-only fields get no caret, and of
// several focused fields the last one found wins.
void UiRenderer::CollectTints(engine::World& world) {
    tints_.clear();
    caretText_ = nullptr;
    world.FindObjectsOfType(selectables_);
    for (engine::Selectable* s : selectables_) {
        if (engine::Graphic* target = s->targetGraphic.Get()) tints_.push_back({target, tints_.size(), s->StateTint()});
        auto* field = dynamic_cast<engine::InputField*>(s);
        if (field && field->isFocused() && !field->readOnly) caretText_ = field->textComponent.Get();
    }
    // Sorted by address so that TintOf can search by halves. std::less gives unrelated pointers a
    // total order, which a bare < does not promise, and the order number keeps entries for the
    // same graphic in the order they were found.
    std::sort(tints_.begin(), tints_.end(), [](const Tint& a, const Tint& b) {
        return a.graphic != b.graphic ? std::less<>()(a.graphic, b.graphic) : a.order < b.order;
    });
}

// Finds the place just past the graphic's entries and steps back one, so when two selectables
// share a target the later one's tint wins. Null means no selectable targets the graphic. The
// pointer goes stale when the table is next rebuilt.
const engine::Color* UiRenderer::TintOf(const engine::Graphic& graphic) const {
    auto it = std::upper_bound(tints_.begin(), tints_.end(), &graphic,
                               [](const engine::Graphic* g, const Tint& t) { return std::less<>()(g, t.graphic); });
    if (it == tints_.begin() || (it - 1)->graphic != &graphic) return nullptr;
    return &(it - 1)->color;
}

void UiRenderer::Draw(engine::World& world, int width, int height) {
    now_ = world.realtimeSinceStartup();
    // Has to come before any graphic is drawn, since DrawGraphic reads both the tints and the
    // caret's text.
    CollectTints(world);
    batch_.Begin(width, height);
    engine::Canvas::RootCanvasesInDrawOrder(world, canvases_);
    world.FindObjectsOfType(videos_);
    // Paused players keep their card on screen; stopped ones drop out.
    std::erase_if(videos_, [](const engine::VideoPlayer* player) { return !player->isPlaying() && !player->isPaused(); });
    // By order, keeping scene order among equals; an insertion sort, since std::stable_sort
    // allocates and a steady frame must not (there are rarely more than one or two videos).
    for (std::size_t i = 1; i < videos_.size(); ++i)
        for (std::size_t j = i; j > 0 && videos_[j - 1]->sortingOrder > videos_[j]->sortingOrder; --j)
            std::swap(videos_[j - 1], videos_[j]);
    // Merges the two ordered lists with one iterator that only moves forward. A video goes under a
    // canvas only if its order is strictly lower, so equal orders put the video on top. Canvases
    // at 0 and 10 with videos at 0 and 5 draw as canvas 0, video 0, video 5, canvas 10.
    auto video = videos_.begin();
    for (engine::Canvas* canvas : canvases_) {
        for (; video != videos_.end() && (*video)->sortingOrder < canvas->sortingOrder; ++video) DrawVideoCard(**video, width, height);
        graphics_.clear();
        canvas->CollectGraphics(graphics_);
        const float scale = canvas->ScaleFactor();
        for (engine::Graphic* graphic : graphics_) DrawGraphic(*graphic, scale, height);
    }
    // What remains belongs above the last canvas, or is every video when there are no canvases.
    for (; video != videos_.end(); ++video) DrawVideoCard(**video, width, height);
    batch_.End();
}

void UiRenderer::DrawGraphic(engine::Graphic& graphic, float scale, int screenHeight) {
    const engine::Rect rect = engine::RectTransform::ScreenRectOf(graphic.gameObject());
    engine::Rect clip;
    const bool clipped = engine::RectMask2D::ClipRectOf(graphic.gameObject(), clip);
    // The mask's rectangle needs the canvas scale applied here, while the graphic's own rectangle
    // is used as it comes.
    if (clipped) clip = Scaled(clip, scale);
    engine::Color color = graphic.DrawnColor();
    // Tints multiply, so a white tint leaves the colour as it was.
    if (const engine::Color* tint = TintOf(graphic)) color = color * *tint;
    if (auto* image = dynamic_cast<engine::Image*>(&graphic)) {
        DrawImage(*image, rect, color, clipped ? &clip : nullptr);
    } else if (auto* text = dynamic_cast<engine::Text*>(&graphic)) {
        // The caret needs the end position that laying out the text yields, so it can only be
        // drawn afterwards.
        const TextEnd end = DrawText(*text, rect, color, scale, clipped ? &clip : nullptr);
        if (text == caretText_) DrawCaret(end, color);
    }
}

// An image with no sprite, or whose texture has no id, is drawn as a plain rectangle in its
// colour.
void UiRenderer::DrawImage(const engine::Image& image, engine::Rect rect, engine::Color color, const engine::Rect* clip) {
    const TextureLibrary::Texture* picture = image.sprite.empty() ? nullptr : &textures_.Get(image.sprite);
    const bool textured = picture && picture->id;
    // Shrinks the rectangle to the picture's proportions and centres it. A square picture in a 200
    // by 100 rectangle becomes 100 wide and moves 50 to the right. The height checks keep both
    // divisions from dividing by zero.
    if (textured && image.preserveAspect && picture->height > 0 && rect.height > 0) {
        const float aspect = float(picture->width) / float(picture->height);
        if (rect.width / rect.height > aspect) {
            const float w = rect.height * aspect;
            rect = {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
        } else {
            const float h = rect.width / aspect;
            rect = {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
        }
    }
    const QuadBatch::Mode mode = textured ? QuadBatch::Mode::Picture : QuadBatch::Mode::Solid;
    const GLuint texture = textured ? picture->id : 0;
    if (image.type == engine::Image::Type::Filled) DrawFilled(image, rect, {}, color, mode, texture, clip);
    else batch_.AddRect(rect, {}, color, mode, texture, clip);
}

// Straight fills cut the rectangle and its texture coordinates by the same fraction, so the
// picture is uncovered rather than squeezed. Other methods go to DrawRadial as a fan.
void UiRenderer::DrawFilled(const engine::Image& image, engine::Rect rect, QuadBatch::UvRect uv, engine::Color color,
                            QuadBatch::Mode mode, GLuint texture, const engine::Rect* clip) {
    const float fill = image.DrawnFill();
    if (fill <= 0) return;
    using Method = engine::Image::FillMethod;
    if (image.fillMethod == Method::Horizontal) {
        const float w = rect.width * fill;
        // Origin 1 keeps the right edge fixed: a width of 200 filled to 0.25 draws the last 50
        // pixels, starting 150 in, with u from 0.75.
        if (image.fillOrigin == 1) {
            rect.x += rect.width - w;
            uv.u0 = 1 - fill;
        } else {
            uv.u1 = fill;
        }
        rect.width = w;
    } else if (image.fillMethod == Method::Vertical) {
        const float h = rect.height * fill;
        // Origin 1 keeps the top edge fixed, so the fill grows downwards.
        if (image.fillOrigin == 1) {
            rect.y += rect.height - h;
            uv.v0 = 1 - fill;
        } else {
            uv.v1 = fill;
        }
        rect.height = h;
    } else {
        DrawRadial(image, rect, color, mode, texture);
        return;
    }
    batch_.AddRect(rect, uv, color, mode, texture, clip);
}

void UiRenderer::DrawRadial(const engine::Image& image, engine::Rect rect, engine::Color color, QuadBatch::Mode mode,
                            GLuint texture) {
    using Method = engine::Image::FillMethod;
    // The sweep starts at the origin edge (0 bottom, 1 right, 2 top, 3 left for a full circle)
    // and turns clockwise or not; a quarter or half circle turns about a corner or an edge.
    const float span = image.fillMethod == Method::Radial90 ? 90.0f : image.fillMethod == Method::Radial180 ? 180.0f : 360.0f;
    const float start = 270.0f - 90.0f * float(image.fillOrigin % 4);
    // Angles grow counter-clockwise because y points up, so a clockwise sweep subtracts.
    const float direction = image.fillClockwise ? -1.0f : 1.0f;
    engine::Vector2 centre = rect.center();
    if (span == 90.0f) centre = {image.fillOrigin % 4 >= 2 ? rect.x + rect.width : rect.x, image.fillOrigin % 4 == 1 || image.fillOrigin % 4 == 2 ? rect.y + rect.height : rect.y};
    // Follows a ray from the centre to the first side it meets, the nearer of the vertical and
    // horizontal hits. From the middle of a 200 by 100 rectangle at 45 degrees these are about 141
    // and 71 away, so the point is 50 right and 50 up, on the top edge. A ray nearly parallel to a
    // side gets a huge distance instead of a division by zero.
    const auto edgePoint = [&](float degrees) {
        const float a = degrees * engine::Mathf::Deg2Rad;
        const float dx = std::cos(a), dy = std::sin(a);
        const float tx = std::fabs(dx) > 1e-6f ? (dx > 0 ? rect.x + rect.width - centre.x : centre.x - rect.x) / std::fabs(dx) : 1e9f;
        const float ty = std::fabs(dy) > 1e-6f ? (dy > 0 ? rect.y + rect.height - centre.y : centre.y - rect.y) / std::fabs(dy) : 1e9f;
        const float t = std::min(tx, ty);
        return engine::Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    // Texture coordinates follow from the position in the rectangle, so the picture stays still
    // while the sweep grows.
    const auto vertex = [&](engine::Vector2 p) {
        return QuadBatch::Vertex{p.x, p.y, (p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height, color.r, color.g, color.b, color.a, 0};
    };
    // The centre is the fan's first vertex and the rim points follow in sweep order.
    fan_.assign(1, vertex(centre));
    const float sweep = span * image.DrawnFill();
    // About one step for every 5 degrees: a 90 degree sweep takes 18 steps and so 19 rim points.
    const int steps = std::max(2, int(sweep / 5.0f));
    for (int i = 0; i <= steps; ++i) fan_.push_back(vertex(edgePoint(start + direction * sweep * float(i) / float(steps))));
    if (rect.width > 0 && rect.height > 0) batch_.AddFan(fan_, mode, texture);
}

// Shapes the text at its scaled pixel size. With autoSize it shrinks by a tenth at a time until
// the block fits, stopping at half the size: 40 tries 36, 32, 28, 25, 22 and 20. Rounding down
// makes each try smaller, so the loop ends, and the smallest size is returned whether it fits or
// not.
const ShapedText& UiRenderer::ShapeFitting(const engine::Text& text, engine::Rect rect, float scale) {
    const TextOptions options{text.rightToLeft, text.richText};
    const float maxWidth = text.wordWrap ? rect.width : 0;
    int size = std::max(1, int(std::lround(text.fontSize * scale)));
    if (!text.autoSize) return shaper_.Shape(text.text, size, maxWidth, options);
    const int smallest = std::max(1, size / 2);
    for (;; size = std::max(smallest, int(float(size) * 0.9f))) {
        const ShapedText& shaped = shaper_.Shape(text.text, size, maxWidth, options);
        // Half a pixel of slack keeps a tiny excess from costing a whole size step.
        if (size == smallest || (shaped.Height() <= rect.height + 0.5f && shaped.width <= rect.width + 0.5f))
            return shaper_.Shape(text.text, size, maxWidth, options);
    }
}

// Places the shaped lines from the top down inside the rectangle and returns where the last one
// ends, for the caret.
UiRenderer::TextEnd UiRenderer::DrawText(const engine::Text& text, engine::Rect rect, engine::Color color, float scale,
                                         const engine::Rect* clip) {
    const ShapedText& shaped = ShapeFitting(text, rect, scale);
    // Empty text counts as one line, so that its caret stands where the first line would.
    const float total = shaped.lineHeight * float(std::max<size_t>(shaped.lines.size(), 1));
    const Row row = RowOf(text.alignment);
    const Column column = ColumnOf(text.alignment);
    // In a rectangle 100 high, a 40 high block set to Middle has its top at 70 and its bottom at
    // 30.
    const float top = row == Row::Upper ? rect.y + rect.height : row == Row::Middle ? rect.y + (rect.height + total) / 2 : rect.y + total;
    // Half the spare line spacing above the first line's ascender centres the block.
    const float lead = (shaped.lineHeight - shaped.ascender - shaped.descender) / 2;
    TextEnd end{0, 0, shaped.ascender, shaped.descender};
    float baseline = std::round(top - lead - shaped.ascender);
    for (const ShapedLine& line : shaped.lines) {
        const float x0 = std::round(column == Column::Left ? rect.x : column == Column::Center ? rect.x + (rect.width - line.width) / 2
                                                                                         : rect.x + rect.width - line.width);
        for (const ShapedGlyph& g : line.glyphs) {
            // A colour of 0 means the glyph has no tag. A tag replaces the tinted colour but keeps
            // its alpha, so tagged words fade with the rest.
            const engine::Color c = g.color ? TagColor(g.color, color.a) : color;
            if (g.sprite >= 0) {
                DrawIcon(g.sprite, x0 + g.x, baseline, g.advance, c, clip);
                continue;
            }
            const GlyphAtlas::Entry* e = atlas_.Find(g.font, shaped.pixelSize, g.glyph);
            // Skipping a glyph leaves no shift behind, since every position comes from the shaping
            // and not from what was drawn.
            if (!e) continue;
            // Left and top are the bitmap's offsets from the pen. Rounding the pen keeps bitmap
            // pixels on screen pixels.
            const float gx = std::round(x0 + g.x) + float(e->left), gy = std::round(baseline + g.y) + float(e->top);
            // Bitmap row 0 (the glyph's top) is atlas row v0: the quad's top edge takes v0.
            batch_.AddRect({gx, gy - float(e->height), float(e->width), float(e->height)}, {e->u0, e->v1, e->u1, e->v0}, c,
                           QuadBatch::Mode::Glyph, atlas_.texture(), clip);
        }
        // Right-to-left text ends at its left edge. Each line overwrites this, so the last one
        // stays.
        end.x = line.rightToLeft ? x0 : x0 + line.width;
        end.baseline = baseline;
        baseline -= shaped.lineHeight;
    }
    // With no glyphs there is no text edge to follow, so the caret goes where the alignment would
    // start the first line.
    if (shaped.GlyphCount() == 0) {
        end.x = column == Column::Left ? rect.x : column == Column::Center ? rect.center().x : rect.x + rect.width;
        end.baseline = std::round(top - lead - shaped.ascender);
    }
    return end;
}

// Draws an inline icon in the space the shaping left for it. An icon 20 wide gets an 18 pixel box,
// 1 pixel in and reaching 3 below the baseline.
void UiRenderer::DrawIcon(int index, float x, float baseline, float size, engine::Color color, const engine::Rect* clip) {
    iconName_ = "text_icon_" + std::to_string(index);
    const TextureLibrary::Texture& icon = textures_.Get(iconName_);
    const engine::Rect box{x + size * 0.05f, baseline - size * 0.15f, size * 0.9f, size * 0.9f};
    // A picture keeps its own colours and takes only the text's alpha; without a texture a square
    // in the text's colour marks the place.
    if (icon.id) batch_.AddRect(box, {}, engine::Color(1, 1, 1, color.a), QuadBatch::Mode::Picture, icon.id, clip);
    else batch_.AddRect(box, {}, color, QuadBatch::Mode::Solid, 0, clip);
}

void UiRenderer::DrawCaret(const TextEnd& end, engine::Color color) {
    // The caret shows for the first 0.55 of each second.
    if (std::fmod(now_, 1.0) >= 0.55) return;  // blinks about once a second
    const float height = end.ascender + end.descender;
    // Spans descender to ascender, a sixteenth of that height wide but at least 2 pixels: 48 high
    // gives 3.
    batch_.AddRect({std::round(end.x), end.baseline - end.descender, std::max(2.0f, height / 16), height}, {}, color,
                   QuadBatch::Mode::Solid, 0);
}

// Draws a full-screen card for a video: dark backdrop, moving band, caption and progress bar, all
// worked out from the playback time. A length of zero or less means no fade-out and no bar.
void UiRenderer::DrawVideoCard(const engine::VideoPlayer& player, int width, int height) {
    const float t = float(player.time());
    const float length = player.length > 0 ? player.length : 0;
    // Fades in over the first half second and out over the last.
    float alpha = std::min(1.0f, t / 0.5f + 0.2f);
    // A 10 second clip at 9.75 is down to 0.5. The lower of the two fades wins, so short clips may
    // not reach full strength.
    if (length > 0) alpha = std::min(alpha, std::max(0.0f, (length - t) / 0.5f));
    const engine::Rect screen{0, 0, float(width), float(height)};
    batch_.AddRect(screen, {}, {0.04f, 0.05f, 0.12f, std::max(alpha, 0.0f)}, QuadBatch::Mode::Solid, 0);
    // A band of light sweeping across, so the card is seen to move.
    const float sweep = std::fmod(t * 0.35f, 1.4f) - 0.2f;
    // The sweep runs from -0.2 to 1.2 screen widths in 4 seconds. The band reaches 0.1 to either
    // side, so it is off screen when it jumps back.
    batch_.AddRect({sweep * float(width) - float(width) * 0.1f, float(height) * 0.46f, float(width) * 0.2f, float(height) * 0.08f},
                   {}, {0.95f, 0.65f, 0.15f, 0.35f * alpha}, QuadBatch::Mode::Solid, 0);
    const std::string& caption = player.title.empty() ? player.clip : player.title;
    const int size = std::max(8, height / 12);
    // The caption is shaped with rich text off, so tags in a title are not interpreted, and wraps
    // at 80% of the width.
    const ShapedText& shaped = shaper_.Shape(caption, size, float(width) * 0.8f, {true, false});
    float baseline = float(height) / 2 + shaped.Height() / 2 - shaped.ascender;
    for (const ShapedLine& line : shaped.lines) {
        const float x0 = std::round((float(width) - line.width) / 2);
        for (const ShapedGlyph& g : line.glyphs)
            if (const GlyphAtlas::Entry* e = atlas_.Find(g.font, shaped.pixelSize, g.glyph))
                batch_.AddRect({std::round(x0 + g.x) + float(e->left), std::round(baseline + g.y) + float(e->top) - float(e->height),
                                float(e->width), float(e->height)},
                               {e->u0, e->v1, e->u1, e->v0}, {1, 1, 1, alpha}, QuadBatch::Mode::Glyph, atlas_.texture());
        baseline -= shaped.lineHeight;
    }
    // The check also prevents a division by zero, and the clamp keeps the bar within the screen if
    // the time runs past the length.
    if (length > 0)  // how far the clip has played
        batch_.AddRect({0, 0, float(width) * std::clamp(t / length, 0.0f, 1.0f), std::max(3.0f, float(height) / 180)}, {},
                       {0.95f, 0.65f, 0.15f, alpha}, QuadBatch::Mode::Solid, 0);
}

}  // namespace frontend
