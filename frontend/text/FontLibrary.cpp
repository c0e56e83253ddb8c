/*
 * Holds each font file's bytes in memory and opens FreeType faces over them. Load gives each slot
 * one size-free face, which answers the coverage queries; Sized opens a further face with its
 * HarfBuzz font the first time a slot and pixel size are asked for, and keeps the pair until the
 * destructor. FreeType does not copy the bytes, so a slot's string must stay unchanged while its
 * faces are open.
 */
#include "frontend/text/FontLibrary.h"

#include <hb-ft.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/log/Debug.h"

namespace frontend {

FontLibrary::FontLibrary(const std::filesystem::path& fontFolder) {
    if (FT_Init_FreeType(&library_) != 0) {
        engine::Debug::LogError("Text: FreeType could not start; no text will be drawn");
        library_ = nullptr;
        return;
    }
    Load(FontSlot::Arabic, fontFolder / kArabicFontFile);
    Load(FontSlot::Latin, fontFolder / kLatinFontFile);
}

FontLibrary::~FontLibrary() {
    // The HarfBuzz font holds its own reference to the face, so both it and the one from OpenFace
    // are given up here. The library goes last, because faces cannot outlive it.
    for (auto& [key, sized] : sized_) {
        hb_font_destroy(sized.shaping);
        FT_Done_Face(sized.face);
    }
    for (FT_Face face : base_)
        if (face) FT_Done_Face(face);
    if (library_) FT_Done_FreeType(library_);
}

bool FontLibrary::Load(FontSlot slot, const std::filesystem::path& file) {
    if (!library_) return false;
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The iterators read the stream's buffer directly and leave its flags alone, so this catches a
    // file that did not open.
    if (!in.good() && !in.eof()) bytes.clear();
    // The bytes move to their final place before the face is opened, as the face keeps pointing at
    // them.
    fileBytes_[Index(slot)] = std::move(bytes);
    FT_Face face = fileBytes_[Index(slot)].empty() ? nullptr : OpenFace(slot);
    if (!face) {
        engine::Debug::LogErrorf("Text: cannot load the font file {}", file.string());
        fileBytes_[Index(slot)].clear();
        return false;
    }
    base_[Index(slot)] = face;
    return true;
}

FT_Face FontLibrary::OpenFace(FontSlot slot) const {
    const std::string& bytes = fileBytes_[Index(slot)];
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(bytes.data()), FT_Long(bytes.size()), 0, &face) != 0)
        return nullptr;
    return face;
}

bool FontLibrary::HasGlyph(FontSlot slot, char32_t codePoint) const {
    FT_Face face = base_[Index(slot)];
    return face && FT_Get_Char_Index(face, codePoint) != 0;
}

int FontLibrary::ClampPixelSize(int pixelSize) { return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize); }

FontLibrary::SizedFace* FontLibrary::Sized(FontSlot slot, int pixelSize) {
    if (!Has(slot)) return nullptr;
    // Clamping before the key is built lets sizes 300 and 256 share one entry.
    pixelSize = ClampPixelSize(pixelSize);
    auto key = std::make_pair(int(Index(slot)), pixelSize);
    if (auto it = sized_.find(key); it != sized_.end()) return &it->second;
    FT_Face face = OpenFace(slot);
    if (!face || FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) {
        if (face) FT_Done_Face(face);
        return nullptr;
    }
    SizedFace sized{face, hb_ft_font_create_referenced(face)};
    // Unhinted outlines keep advances proportional to the size, so a label measured at one
    // size lays out the same way at another.
    hb_ft_font_set_load_flags(sized.shaping, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING);
    // Entries of a std::map do not move when others are added, so the pointers handed out stay
    // good.
    return &sized_.emplace(key, sized).first->second;
}

FT_Face FontLibrary::Face(FontSlot slot, int pixelSize) {
    SizedFace* sized = Sized(slot, pixelSize);
    return sized ? sized->face : nullptr;
}

hb_font_t* FontLibrary::ShapingFont(FontSlot slot, int pixelSize) {
    SizedFace* sized = Sized(slot, pixelSize);
    return sized ? sized->shaping : nullptr;
}

}  // namespace frontend
