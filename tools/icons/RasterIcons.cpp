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
    // The picture answers of the helper robot's tool questions.
    {"tool_brush", 0xf1fc},     // a paint brush
    {"tool_wrench", 0xf0ad},    // a wrench
    {"tool_scissors", 0xf0c4},  // scissors
    {"tool_hammer", 0xf0e3},    // a hammer (gavel)
    {"tool_magnet", 0xf076},    // a magnet
    {"tool_umbrella", 0xf0e9},  // an umbrella
    // The samples to analyse and their options.
    {"sample_plane", 0xf072},    // a plane
    {"sample_vehicle", 0xf1b9},  // a car
    {"sample_fire", 0xf06d},     // flames: burn marks
    {"sample_drop", 0xf043},     // a drop: a leak
    {"sample_cog", 0xf013},      // a cog: a loose part
    {"sample_battery", 0xf244},  // an empty battery
    {"sample_light", 0xf0eb},    // a light bulb
    {"sample_gears", 0xf085},    // gears
    // The faces of the feeling window and the information sources.
    {"feel_smile", 0xf118},      // a smiling face
    {"feel_meh", 0xf11a},        // a straight face
    {"feel_frown", 0xf119},      // a frowning face
    {"source_expert", 0xf0f0},   // a doctor: an expert
    {"source_journal", 0xf02d},  // a book
    {"source_social", 0xf086},   // speech bubbles
    {"count_minus", 0xf068},     // a minus
    {"count_plus", 0xf067},      // a plus
    {"item_rock", 0xf1b3},       // cubes: a rock of material
    {"item_flag", 0xf024},       // a flag
    {"item_metal", 0xf1b2},      // a cube: a bar of metal
    {"item_glass", 0xf0c3},      // a flask
    {"item_seeds", 0xf06c},      // a leaf
    {"item_dig_tool", 0xf0ab},   // an arrow into the ground, as the dig action
    {"item_hammer", 0xf0e3},     // a gavel
    {"item_battery1", 0xf243},   // batteries a quarter, half and fully charged
    {"item_battery2", 0xf242},
    {"item_battery3", 0xf240},
    {"item_bag1", 0xf290},  // a shopping bag, a briefcase, an archive box
    {"item_bag2", 0xf0b1},
    {"item_bag3", 0xf187},
    {"throw_away", 0xf1f8},  // a bin
    {"tools", 0xf0ad},       // a wrench: the tools tabs
    {"upgrades", 0xf0e7},    // a bolt: the upgrades tab
    {"palette", 0xf1fc},     // a brush: the colour tab
    {"next", 0xf053},        // chevrons; Arabic reads right to left, so "next" points left
    {"previous", 0xf054},
    {"lock", 0xf023},        // a padlock
    {"check_on", 0xf058},    // a ticked circle: a mission done
    {"check_off", 0xf10c},   // an empty ring: a mission still open
    {"star", 0xf005},        // a filled star: a skill rating earned
    {"star_empty", 0xf006},  // a star outline: a rating not earned yet
    // The pin puzzle's moves, lamps and goals.
    {"arrow_right", 0xf061},
    {"arrow_left", 0xf060},
    {"arrow_up", 0xf062},
    {"arrow_down", 0xf063},
    {"lamp", 0xf0eb},    // a light bulb: a pin's lamp
    {"unlock", 0xf09c},  // an open padlock
    {"reset", 0xf021},   // two arrows in a circle
    {"goal", 0xf140},    // a bullseye: a goal crossing
    // The colony's life systems and their states.
    {"system_o2", 0xf0c2},           // a cloud: the air
    {"system_plant", 0xf06c},        // a leaf
    {"system_water", 0xf043},        // a drop
    {"status_progressing", 0xf252},  // an hourglass
    {"status_healthy", 0xf058},      // a ticked circle
    {"status_broken", 0xf0ad},       // a wrench
    {"status_alert", 0xf12a},        // an exclamation mark: news on the badge
    {"back", 0xf060},                // an arrow pointing left
    {"hourglass", 0xf254},           // an hourglass: waiting
    {"lock", 0xf023},                // a padlock: a locked level
    {"users", 0xf0c0},               // two people: a friend, a team
    {"key", 0xf084},                 // a key: an invite code
    {"globe", 0xf0ac},               // a globe: public rooms
    {"copy", 0xf0c5},                // two sheets: copy to the clipboard
    {"play", 0xf04b},                // a play triangle: start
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
