// The window's entry point end to end: the game boots from an assets folder, opens its window,
// loads the scene named on the command line from its file and writes the frame at the asked
// time as a PNG of the window's size.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/GameOptions.h"
#include "engine/data/ComponentRegistry.h"
#include "frontend/WindowApp.h"
#include "support/TempFolder.h"
#include "VirtualDisplay.h"
#include "support/Required.h"

namespace {

namespace fs = std::filesystem;

// The left half of the screen is a red interface image; the 3D view behind it (when the camera
// component can be named in scene files) is a green floor under a blue sky.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera",
   "transform": {"position": {"x": 0, "y": 5, "z": -10}, "rotation": {"x": 20, "y": 0, "z": 0}},
   "components": [{"type": "Camera", "backgroundColor": {"r": 0, "g": 0, "b": 1, "a": 1}}]},
  {"name": "Floor", "components": [{"type": "Renderable", "kind": 4, "color": {"r": 0, "g": 1, "b": 0, "a": 1},
                                    "size": {"x": 100, "y": 1, "z": 100}}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
   "children": [{"name": "Panel", "components": [
      {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0.5, "y": 1},
       "sizeDelta": {"x": 0, "y": 0}},
      {"type": "Image", "color": {"r": 1, "g": 0, "b": 0, "a": 1}}]}]}
]})";

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(WindowApp, WritesTheFrameOfTheNamedSceneAtTheAskedTime) {
    MARVOLT_REQUIRE(frontend_test::VirtualDisplay::Get().Available(), "no X display and no Xvfb");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing_support::TempFolder temp;
    const fs::path assets = temp / "assets";
    Write(assets / "scenes" / "build.json", R"(["Empty", "Show"])");
    Write(assets / "scenes" / "Empty.json", R"({"objects": []})");
    Write(assets / "scenes" / "Show.json", kScene);
    fs::copy(fs::path(MARVOLT_SOURCE_ASSETS) / "fonts", assets / "fonts");

    std::string error;
    auto options = host::GameOptions::Parse({"--window", "320x180", "--seconds", "0.25", "--scene", "Show", "--assets",
                                            assets.string(), "--data-dir", (temp / "data").string(), "--screenshot",
                                            (temp / "shot.png").string()},
                                           error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(frontend::RunWindowed(*options), 0);

    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load((temp / "shot.png").string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 180);
    const auto at = [&](int x, int y) { return pixels + (size_t(y) * size_t(w) + size_t(x)) * 3; };
    EXPECT_GT(at(80, 90)[0], 200);  // the red panel
    EXPECT_LT(at(80, 90)[1], 50);
    if (engine::ComponentRegistry::Find("Camera")) {
        EXPECT_GT(at(240, 10)[2], 200);   // sky at the top right
        EXPECT_GT(at(240, 170)[1], 100);  // lit floor at the bottom right
        EXPECT_LT(at(240, 170)[0], 50);
    }
    stbi_image_free(pixels);
}

TEST(WindowApp, ABadWindowSizeIsRefusedByTheOptions) {
    std::string error;
    for (const char* bad : {"0x0", "1280", "1280x", "x720", "12x720", "1280x720x3", "99999x720"})
        EXPECT_FALSE(host::GameOptions::Parse({"--window", bad}, error)) << bad;
    auto good = host::GameOptions::Parse({"--window", "800x600"}, error);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->windowWidth, 800);
    EXPECT_EQ(good->windowHeight, 600);
}

}  // namespace
