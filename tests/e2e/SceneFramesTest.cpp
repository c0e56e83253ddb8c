// Every authored scene, opened in the real game window, draws a frame without OpenGL errors and
// writes its screenshot (marvolt --screenshot ... --scene NAME).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Required.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"
#include "unit/frontend/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(MARVOLT_SOURCE_ASSETS) / "scenes", ec))
        if (entry.path().extension() == ".json" && entry.path().stem() != "build") names.push_back(entry.path().stem().string());
    return names;
}

TEST(SceneFrames, EverySceneDrawsAFrameWithoutOpenGlErrors) {
    const fs::path game = fs::path(MARVOLT_BIN_DIR) / "marvolt";
    MARVOLT_REQUIRE(fs::exists(game), "the game executable was not built");
    MARVOLT_REQUIRE(frontend_test::VirtualDisplay::Get().Available(), "no X display and no Xvfb");
    const std::vector<std::string> scenes = SceneNames();
    MARVOLT_REQUIRE(!scenes.empty(), "no scene files yet");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const std::string& scene : scenes) {
        testing_support::TempFolder data;
        const fs::path shot = data / (scene + ".png");
        const std::string command = "'" + game.string() + "' --window 640x360 --seconds 0.5 --scene '" + scene +
                                    "' --data-dir '" + data.Path().string() + "' --screenshot '" + shot.string() + "' > '" +
                                    (data / "out.txt").string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << scene;
        EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 0) << scene;
        const std::string lines = testing_support::ReadText(data / "marvolt.log");
        EXPECT_EQ(lines.find("OpenGL error"), std::string::npos) << scene << ":\n" << lines;
        EXPECT_EQ(lines.find("couldn't be loaded"), std::string::npos) << scene << ":\n" << lines;
    }
}

}  // namespace
