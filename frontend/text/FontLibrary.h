#pragma once
// The fonts the window draws with, loaded once from the pinned files in assets/fonts/ (pinned so
// that screenshots do not change when the system's fonts are updated). FreeType faces and
// HarfBuzz fonts are kept per pixel size, because both shaping and rasterising happen at the
// exact size a label is drawn at.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "frontend/text/FontSlot.h"

namespace frontend {

class FontLibrary {
public:
    static constexpr const char* kArabicFontFile = "NotoSansArabic-Regular.ttf";
    static constexpr const char* kLatinFontFile = "DejaVuSans.ttf";
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

    // A missing or damaged font file is logged once; the library then works with what it has
    // (text in the missing face draws nothing).
    explicit FontLibrary(const std::filesystem::path& fontFolder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Has(FontSlot slot) const { return base_[Index(slot)] != nullptr; }
    bool HasGlyph(FontSlot slot, char32_t codePoint) const;
    static int ClampPixelSize(int pixelSize);
    // Null when the slot's font did not load.
    FT_Face Face(FontSlot slot, int pixelSize);
    hb_font_t* ShapingFont(FontSlot slot, int pixelSize);

private:
    struct SizedFace {
        FT_Face face = nullptr;
        hb_font_t* shaping = nullptr;
    };
    static size_t Index(FontSlot slot) { return static_cast<size_t>(slot); }
    bool Load(FontSlot slot, const std::filesystem::path& file);
    FT_Face OpenFace(FontSlot slot) const;
    SizedFace* Sized(FontSlot slot, int pixelSize);

    FT_Library library_ = nullptr;
    std::array<std::string, kFontSlotCount> fileBytes_;  // FreeType reads the faces from here
    std::array<FT_Face, kFontSlotCount> base_{};         // size-free faces for coverage queries
    std::map<std::pair<int, int>, SizedFace> sized_;
};

}  // namespace frontend
