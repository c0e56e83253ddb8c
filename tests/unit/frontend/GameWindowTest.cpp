// The window's OpenGL context, whichever way SDL makes it: through GLX, or through EGL (which
// it falls back to when GLX is not to be had, and which GLEW's GLX part then finds no display
// for). Either way the window draws.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "VirtualDisplay.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/World.h"
#include "frontend/render/FrameRenderer.h"
#include "frontend/window/GameWindow.h"
#include "support/Required.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class ContextKind : public testing::TestWithParam<const char*> {};

TEST_P(ContextKind, TheWindowOpensAndDraws) {
    MARVOLT_REQUIRE(frontend_test::VirtualDisplay::Get().Available(), "no X display and no Xvfb");
    setenv("SDL_VIDEO_X11_FORCE_EGL", GetParam(), 1);
    std::string error;
    bool opened = false;
    testing_support::TempFolder temp;
    {
        frontend::GameWindow window;
        opened = window.Open("context", 64, 64, false, error);
        unsetenv("SDL_VIDEO_X11_FORCE_EGL");
        if (!opened && error.find("load OpenGL") == std::string::npos) GTEST_SKIP() << "no such context here: " << error;
        ASSERT_TRUE(opened) << error;
        engine::World world;
        frontend::FrameRenderer renderer(MARVOLT_SOURCE_ASSETS);
        renderer.SetSize(64, 64);
        world.AddModule(&renderer);
        world.CreateGameObject("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = {1, 0, 0, 1};
        renderer.CaptureNextFrame((temp / "frame.png").string());
        world.Tick(1.0f / 60);
        world.RemoveModule(&renderer);
        EXPECT_TRUE(renderer.captureWritten());
        EXPECT_EQ(renderer.glErrors(), 0);
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load((temp / "frame.png").string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[0], 255);  // the camera's red background
    EXPECT_EQ(pixels[1], 0);
    stbi_image_free(pixels);
}

INSTANTIATE_TEST_SUITE_P(Frontend, ContextKind, testing::Values("0", "1"),
                         [](const auto& info) { return std::string(info.param) == "1" ? "ThroughEgl" : "AsSdlChooses"; });

}  // namespace
