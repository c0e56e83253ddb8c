// Draws the HUD's icons from one icon set, Debian's Font Awesome font (fonts-font-awesome), as
// white glyphs on a transparent square; the HUD tints them with the image colour.
//
//   marvolt-icons /usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf assets/sprites/icons
//
// The PNGs are committed under assets/sprites/icons; run this again after changing the table.
#include <ft2build.h>
#include FT_FREETYPE_H

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Icon {
    const char* name;
    unsigned codepoint;
};

// What each icon shows, by the font's code points.
constexpr Icon kIcons[] = {
    {"action_collect", 0xf256},  // an open hand
    {"action_break", 0xf0e7},    // a bolt
    {"action_dig", 0xf0ab},      // an arrow into the ground
    {"action_fix", 0xf0ad},      // a wrench
    {"action_place", 0xf041},    // a map marker
    {"action_recycle", 0xf1b8},  // the recycling arrows
    {"action_busy", 0xf252},     // an hourglass
    {"action_camera", 0xf030},   // a camera
    {"points", 0xf005},          // a star
    {"marvoltites", 0xf219},     // a gem
    {"battery", 0xf240},         // a full battery
    {"battery_low", 0xf243},     // a battery a quarter full
    {"energy_good", 0xf0c8},     // a filled square: the bar's body
    {"energy_low", 0xf0c8},
    {"missions", 0xf0ca},        // a list
    {"score", 0xf091},           // a trophy
    {"map", 0xf279},             // a map
    {"inventory", 0xf0b1},       // a briefcase
    {"base", 0xf015},            // a house
    {"pause", 0xf04c},           // pause bars
    {"close", 0xf00d},           // a cross
    {"yes", 0xf00c},             // a tick
    {"no", 0xf00d},              // a cross
    {"rotate", 0xf01e},          // a turning arrow
    {"joystick_base", 0xf1db},   // a thin ring
    {"joystick_stick", 0xf111},  // a disc
    {"robot", 0xf1b2},           // a cube: the robot's portrait
    {"back", 0xf060},            // an arrow pointing left
    {"hourglass", 0xf254},       // an hourglass: waiting
    {"lock", 0xf023},            // a padlock: a locked level
    {"users", 0xf0c0},           // two people: a friend, a team
    {"key", 0xf084},             // a key: an invite code
    {"globe", 0xf0ac},           // a globe: public rooms
    {"copy", 0xf0c5},            // two sheets: copy to the clipboard
    {"play", 0xf04b},            // a play triangle: start
};

constexpr int kSize = 128;
constexpr int kGlyphPixels = 104;

bool Draw(FT_Face face, const Icon& icon, const std::filesystem::path& out) {
    if (FT_Load_Char(face, icon.codepoint, FT_LOAD_RENDER) != 0) return false;
    const FT_Bitmap& glyph = face->glyph->bitmap;
    std::vector<unsigned char> rgba(kSize * kSize * 4, 0);
    const int left = (kSize - int(glyph.width)) / 2;
    const int top = (kSize - int(glyph.rows)) / 2;
    for (int y = 0; y < int(glyph.rows); ++y)
        for (int x = 0; x < int(glyph.width); ++x) {
            const int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= kSize || py >= kSize) continue;
            unsigned char* p = &rgba[(py * kSize + px) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = glyph.buffer[y * glyph.pitch + x];
        }
    return stbi_write_png(out.string().c_str(), kSize, kSize, 4, rgba.data(), kSize * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FONT.ttf OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0) {
        std::fprintf(stderr, "cannot open the font %s\n", argv[1]);
        return 1;
    }
    FT_Set_Pixel_Sizes(face, 0, kGlyphPixels);
    std::filesystem::create_directories(argv[2]);
    int failed = 0;
    for (const Icon& icon : kIcons) {
        if (Draw(face, icon, std::filesystem::path(argv[2]) / (std::string(icon.name) + ".png"))) continue;
        std::fprintf(stderr, "cannot draw %s (U+%04X)\n", icon.name, icon.codepoint);
        ++failed;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return failed == 0 ? 0 : 1;
}
