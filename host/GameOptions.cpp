/*
 * Turns the command line into a GameOptions record, or into one error message. Parse takes the
 * arguments one at a time and looks for each among the switches, then the text options, then the
 * two options whose values are checked. The first bad option ends the parse, so no half-filled
 * record gets out. --help and --version only set their flags here; acting on them is left to the
 * caller.
 */
#include "host/GameOptions.h"

#include <cstdlib>
#include <fmt/format.h>

#include "engine/cli/CommandLine.h"

namespace host {
namespace {
bool TakeValue(engine::CommandLine& line, const std::string& option, std::string& out, std::string& error) {
    if (!line.TakeValue(out)) {
        error = fmt::format("option {} needs a value", option);
        return false;
    }
    return true;
}

bool ParseWindowSize(const std::string& value, int& width, int& height) {
    char* end = nullptr;
    const long w = std::strtol(value.c_str(), &end, 10);
    // strtol stops at the first character it cannot read: for 1280x720 that is the x. end has not
    // moved when there was no number at all.
    if (end == value.c_str() || (*end != 'x' && *end != 'X')) return false;
    const char* second = end + 1;
    const long h = std::strtol(second, &end, 10);
    // Refuses a missing height (1280x), trailing text (1280x720p) and sides out of range. A number
    // too big for long comes back as the largest long and fails the same range test. width and
    // height are written only when both sides are good.
    if (end == second || *end != '\0' || w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    width = int(w);
    height = int(h);
    return true;
}

bool ParseSeconds(const std::string& value, std::optional<double>& seconds) {
    char* end = nullptr;
    const double s = std::strtod(value.c_str(), &end);
    // !(s >= 0) also turns away NaN, for which s < 0 would be false, and the upper limit turns
    // away infinity. A form such as 1e3 is accepted as 1000.
    if (end == value.c_str() || *end != '\0' || !(s >= 0) || s > 1e7) return false;
    seconds = s;
    return true;
}

// The switch named a, or null when a is not one.
bool* FindSwitch(GameOptions& o, const std::string& a) {
    if (a == "--headless") return &o.headless;
    if (a == "--help" || a == "-h") return &o.help;
    if (a == "--version") return &o.version;
    if (a == "--autoplay") return &o.autoplay;
    return nullptr;
}

// The text option named a, or null when a is not one.
std::string* FindTextOption(GameOptions& o, const std::string& a) {
    if (a == "--data-dir") return &o.dataDir;
    if (a == "--assets") return &o.assetsDir;
    if (a == "--settings") return &o.settingsFile;
    if (a == "--screenshot") return &o.screenshot;
    if (a == "--scene") return &o.scene;
    return nullptr;
}
}  // namespace

std::optional<GameOptions> GameOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    GameOptions o;
    engine::CommandLine line(args);
    std::string a;
    while (line.Next(a)) {
        std::string value;
        if (bool* on = FindSwitch(o, a)) {
            *on = true;
        } else if (std::string* text = FindTextOption(o, a)) {
            // FindTextOption gives the field itself, so the value goes straight into o.
            if (!TakeValue(line, a, *text, error)) return std::nullopt;
        } else if (a == "--window") {
            if (!TakeValue(line, a, value, error)) return std::nullopt;
            if (!ParseWindowSize(value, o.windowWidth, o.windowHeight)) {
                error = fmt::format("--window needs a size such as 1280x720 (each side 64 to 16384), not \"{}\"", value);
                return std::nullopt;
            }
        } else if (a == "--seconds") {
            if (!TakeValue(line, a, value, error)) return std::nullopt;
            if (!ParseSeconds(value, o.seconds)) {
                error = fmt::format("--seconds needs a number of seconds from 0 to 10000000, not \"{}\"", value);
                return std::nullopt;
            }
        } else {
            error = fmt::format("unknown option \"{}\" (see --help)", a);
            return std::nullopt;
        }
        // A value is left over when a switch was written with one, as in --headless=yes.
        if (line.HasUnusedValue()) {
            error = fmt::format("option {} takes no value", a);
            return std::nullopt;
        }
    }
    // A headless run draws nothing, so there would be no frame to capture.
    if (o.headless && !o.screenshot.empty()) {
        // Tested after the loop, so the order of the two options does not matter.
        error = "--screenshot needs the window; it cannot be used with --headless";
        return std::nullopt;
    }
    return o;
}

std::string GameOptions::Usage() {
    // The defaults are written out by hand: a new default window size in GameOptions, for one,
    // must be repeated in this text.
    return "usage: marvolt [options]\n"
           "  --headless        run the game loop without a window, GPU or sound device\n"
           "  --seconds S       run S seconds of game time at 60 frames per second, then quit\n"
           "  --data-dir DIR    the folder for saves and preferences (default $XDG_DATA_HOME/marvolt)\n"
           "  --assets DIR      the folder of authored game data (default: the installed assets)\n"
           "  --settings FILE   the settings file (service address, access key, push application id)\n"
           "  --screenshot FILE write a PNG of the last frame (window only)\n"
           "  --window WxH      the window's size in pixels (default 1280x720); F11 switches to full screen\n"
           "  --scene NAME      start in this scene instead of the first one\n"
           "  --autoplay        let the built-in player play the game\n"
           "  --help            show this text\n"
           "  --version         show the version\n"
           "Every option that takes a value may also be written --option=value.\n";
}

}  // namespace host
