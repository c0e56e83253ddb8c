/*
 * Packs rendered glyphs into one texture and remembers where each one lies. Find looks in the
 * cache first and otherwise has Rasterise render the glyph, reserve a place and upload it. When
 * the texture is full, everything is dropped and packing starts again. The constructor and
 * destructor own the texture, so they need a current GL context, as does a Find that uploads.
 */
#include "frontend/gl/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace frontend {
namespace {
constexpr int kPadding = 1;  // keeps neighbours out of a glyph's filtered edge
}

GlyphAtlas::GlyphAtlas(FontLibrary& fonts) : fonts_(fonts) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<std::uint8_t> zeros(size_t(kSize) * kSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

// A later call may clear the atlas, which ends the life of pointers returned earlier.
const GlyphAtlas::Entry* GlyphAtlas::Find(FontSlot font, int pixelSize, std::uint32_t glyph) {
    const std::uint64_t key = Key(font, pixelSize, glyph);
    // A width of 0 marks a glyph with nothing to draw, such as a space; caching it saves loading
    // it again.
    if (auto it = entries_.find(key); it != entries_.end()) return it->second.width > 0 ? &it->second : nullptr;
    Entry entry;
    if (!Rasterise(font, pixelSize, glyph, entry)) {
        Clear();
        // The second try has the whole texture to itself. A glyph that still does not fit is
        // cached as empty.
        if (!Rasterise(font, pixelSize, glyph, entry)) entry = {};
    }
    const Entry& stored = entries_.emplace(key, entry).first->second;
    return stored.width > 0 ? &stored : nullptr;
}

// False means only that there was no room. A glyph without a usable picture returns true and
// leaves the entry untouched, so the atlas is not cleared for it.
bool GlyphAtlas::Rasterise(FontSlot font, int pixelSize, std::uint32_t glyph, Entry& entry) {
    FT_Face face = fonts_.Face(font, pixelSize);
    if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return true;  // nothing to draw
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return true;
    int x = 0, y = 0;
    if (!Reserve(int(bitmap.width), int(bitmap.rows), x, y)) return false;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows in the bitmap may be longer than the glyph is wide. The row length counts pixels, which
    // equal bytes in this one-byte format. It is set back to 0 below so that other uploads are not
    // skewed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.pitch);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, GLsizei(bitmap.width), GLsizei(bitmap.rows), GL_RED, GL_UNSIGNED_BYTE, bitmap.buffer);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    entry.width = int(bitmap.width);
    entry.height = int(bitmap.rows);
    entry.left = face->glyph->bitmap_left;
    entry.top = face->glyph->bitmap_top;
    // Row 0 of the bitmap is its top, stored at texture row y.
    entry.u0 = float(x) / kSize;
    entry.u1 = float(x + entry.width) / kSize;
    entry.v0 = float(y) / kSize;
    entry.v1 = float(y + entry.height) / kSize;
    return true;
}

// Fills the texture in shelves from left to right. A glyph 10 wide and 12 high moves shelfX_ by 11
// and makes the shelf at least 13 high; when a row is full, the next shelf starts below the
// tallest glyph of this one.
bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    if (width + kPadding > kSize || height + kPadding > kSize) return false;
    if (shelfX_ + width + kPadding > kSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

void GlyphAtlas::Clear() {
    // Entries and shelves must be reset together, since an entry that outlived the reset would
    // point to a place given to another glyph.
    entries_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace frontend
