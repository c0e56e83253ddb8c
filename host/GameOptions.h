#pragma once
// Command-line options of the game executable.
#include <optional>
#include <string>
#include <vector>

namespace host {

struct GameOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string dataDir;          // empty: the platform's default data folder
    std::string assetsDir;        // empty: the assets folder found beside the executable or in the source tree
    std::optional<double> seconds;  // game time to run, at 60 frames per second; none: until quit
    std::string settingsFile;     // empty: the default settings file
    std::string screenshot;       // write a PNG of the last frame (window only)
    int windowWidth = 1280;       // --window WxH
    int windowHeight = 720;
    std::string scene;            // empty: the first scene of the build list
    bool autoplay = false;

    // Parses argv; on a bad option gives none and fills error.
    static std::optional<GameOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace host
