#pragma once
// One single-channel texture holding every glyph drawn so far, rasterised by FreeType at the
// exact pixel size it is drawn at and packed in shelves. When the texture is full it is
// emptied and refilled with the glyphs asked for next (rare: the game shows a few hundred
// distinct glyphs; text drawn earlier in that one frame may show wrong letters until the next).
#include <GL/glew.h>

#include <cstdint>
#include <unordered_map>

#include "frontend/text/FontLibrary.h"

namespace frontend {

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    struct Entry {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        int left = 0, top = 0;  // bitmap offset from the pen position (top is up from the baseline)
        int width = 0, height = 0;
    };

    explicit GlyphAtlas(FontLibrary& fonts);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Null for a glyph that has no picture (a space) or cannot be rasterised.
    const Entry* Find(FontSlot font, int pixelSize, std::uint32_t glyph);
    GLuint texture() const { return texture_; }
    size_t GlyphCount() const { return entries_.size(); }

private:
    static std::uint64_t Key(FontSlot font, int pixelSize, std::uint32_t glyph) {
        return std::uint64_t(font) << 56 | std::uint64_t(pixelSize) << 32 | glyph;
    }
    bool Rasterise(FontSlot font, int pixelSize, std::uint32_t glyph, Entry& entry);
    bool Reserve(int width, int height, int& x, int& y);
    void Clear();

    FontLibrary& fonts_;
    GLuint texture_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace frontend
