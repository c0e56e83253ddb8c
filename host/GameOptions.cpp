#include "host/GameOptions.h"

#include <cstdlib>
#include <fmt/format.h>

namespace host {
namespace {
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& out, std::string& error) {
    if (i + 1 >= args.size()) {
        error = fmt::format("option {} needs a value", args[i]);
        return false;
    }
    out = args[++i];
    return true;
}

bool ParseWindowSize(const std::string& value, int& width, int& height) {
    char* end = nullptr;
    const long w = std::strtol(value.c_str(), &end, 10);
    if (end == value.c_str() || (*end != 'x' && *end != 'X')) return false;
    const char* second = end + 1;
    const long h = std::strtol(second, &end, 10);
    if (end == second || *end != '\0' || w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    width = int(w);
    height = int(h);
    return true;
}
}  // namespace

std::optional<GameOptions> GameOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string value;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--data-dir") {
            if (!TakeValue(args, i, o.dataDir, error)) return std::nullopt;
        } else if (a == "--assets") {
            if (!TakeValue(args, i, o.assetsDir, error)) return std::nullopt;
        } else if (a == "--settings") {
            if (!TakeValue(args, i, o.settingsFile, error)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!TakeValue(args, i, o.screenshot, error)) return std::nullopt;
        } else if (a == "--scene") {
            if (!TakeValue(args, i, o.scene, error)) return std::nullopt;
        } else if (a == "--window") {
            if (!TakeValue(args, i, value, error)) return std::nullopt;
            if (!ParseWindowSize(value, o.windowWidth, o.windowHeight)) {
                error = fmt::format("--window needs a size such as 1280x720 (each side 64 to 16384), not \"{}\"", value);
                return std::nullopt;
            }
        } else if (a == "--seconds") {
            if (!TakeValue(args, i, value, error)) return std::nullopt;
            char* end = nullptr;
            double s = std::strtod(value.c_str(), &end);
            if (end == value.c_str() || *end != '\0' || !(s >= 0) || s > 1e7) {
                error = fmt::format("--seconds needs a number of seconds from 0 to 10000000, not \"{}\"", value);
                return std::nullopt;
            }
            o.seconds = s;
        } else {
            error = fmt::format("unknown option \"{}\" (see --help)", a);
            return std::nullopt;
        }
    }
    return o;
}

std::string GameOptions::Usage() {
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
           "  --help            show this text\n";
}

}  // namespace host
