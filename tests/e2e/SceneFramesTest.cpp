// Every authored scene, opened in the real game window, draws a frame without OpenGL errors and
// writes its screenshot (marvolt --screenshot ... --scene NAME); the playable scenes show what a
// child needs to see (measured on the frame, not against a golden image).
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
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

// A frame as read back from its PNG file: channels 0..1.
struct Frame {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    static Frame Read(const fs::path& file) {
        Frame f;
        int channels = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &f.width, &f.height, &channels, 3);
        if (data) f.rgb.assign(data, data + size_t(f.width) * size_t(f.height) * 3);
        stbi_image_free(data);
        return f;
    }
    // The mean colour of a region given in fractions of the frame (top-left origin).
    std::array<float, 3> Mean(float left, float top, float right, float bottom) const {
        std::array<double, 3> sum{};
        size_t count = 0;
        ForEach(left, top, right, bottom, [&](const unsigned char* p) {
            for (int k = 0; k < 3; ++k) sum[k] += p[k] / 255.0;
            ++count;
        });
        return {float(sum[0] / double(std::max<size_t>(count, 1))), float(sum[1] / double(std::max<size_t>(count, 1))),
                float(sum[2] / double(std::max<size_t>(count, 1)))};
    }
    // How many pixels of a region are close to a colour.
    int CountNear(float left, float top, float right, float bottom, std::array<float, 3> colour, float tolerance) const {
        int count = 0;
        ForEach(left, top, right, bottom, [&](const unsigned char* p) {
            bool near = true;
            for (int k = 0; k < 3; ++k) near = near && std::fabs(p[k] / 255.0f - colour[k]) <= tolerance;
            count += near;
        });
        return count;
    }
    // Distinct colours at 5 bits a channel: a frame of flat colours has a handful.
    size_t DistinctColours() const {
        std::set<int> seen;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) seen.insert((rgb[i] >> 3) << 10 | (rgb[i + 1] >> 3) << 5 | (rgb[i + 2] >> 3));
        return seen.size();
    }

private:
    template <typename F> void ForEach(float left, float top, float right, float bottom, F&& f) const {
        for (int y = int(top * float(height)); y < int(bottom * float(height)); ++y)
            for (int x = int(left * float(width)); x < int(right * float(width)); ++x) f(&rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]);
    }
};

std::string Describe(std::array<float, 3> c) {
    return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) + ")";
}

// Runs the game in its window on one scene for some seconds of game time and reads the last
// frame; the log's lines come back in *log.
// `doneMissions`, when given, is the player's completed-mission file before the run.
Frame ShootScene(const std::string& scene, const std::string& seconds, std::string* log,
                 const std::string& doneMissions = "") {
    const fs::path game = fs::path(MARVOLT_BIN_DIR) / "marvolt";
    testing_support::TempFolder data;
    if (!doneMissions.empty()) testing_support::WriteText(data / "player_done_quests.save", doneMissions);
    const fs::path shot = data / (scene + ".png");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string command = "'" + game.string() + "' --window 640x360 --seconds " + seconds + " --scene '" + scene +
                                "' --data-dir '" + data.Path().string() + "' --screenshot '" + shot.string() + "' > '" +
                                (data / "out.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << scene;
    *log = testing_support::ReadText(data / "marvolt.log");
    return Frame::Read(shot);
}

// The error lines of a run but the web client's: no service runs beside these frames, so the
// configuration fetch cannot connect (status 0), which says nothing about the scene.
std::string SceneErrors(const std::string& log) {
    std::string errors;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(start, end - start);
        if (line.find("[error]") != std::string::npos && line.find("Error While Sending(0)") == std::string::npos)
            errors += line + "\n";
        start = end + 1;
    }
    return errors;
}

bool CanShoot() {
    return fs::exists(fs::path(MARVOLT_BIN_DIR) / "marvolt") && frontend_test::VirtualDisplay::Get().Available();
}
constexpr const char* kCannotShoot = "no game executable or no X display";

// The robot the game starts with (prefabs/robots/Robot1) rolls on dark grey tyres whatever
// paint the player gave it; nothing else below the middle of either scene is that colour.
constexpr std::array<float, 3> kTyre{0.2f, 0.2f, 0.23f};

// Where the follow camera keeps the robot: the middle third across, below the centre.
int TyrePixelsNearTheMiddle(const Frame& f) { return f.CountNear(0.35f, 0.5f, 0.65f, 0.95f, kTyre, 0.1f); }

TEST(SceneFrames, ThePlanetShowsSkyAboveGroundAndTheRobotInTheMiddle) {
    MARVOLT_REQUIRE(CanShoot(), kCannotShoot);
    std::string log;
    const Frame f = ShootScene("Planet", "3", &log);
    ASSERT_GT(f.width, 0) << log;
    EXPECT_GT(f.DistinctColours(), 100u) << "a frame of a few flat colours";
    // A dusty pink-orange sky: red over green over blue, light, and lighter towards the horizon
    // than overhead. Sampled left of the middle, between the HUD's energy panel and counters
    // and above the far hills.
    const auto top = f.Mean(0.3f, 0, 0.48f, 0.04f), belowTop = f.Mean(0.3f, 0.08f, 0.48f, 0.12f);
    EXPECT_GT(top[0], top[1]) << Describe(top);
    EXPECT_GT(top[1], top[2]) << Describe(top);
    EXPECT_GT(top[0], 0.6f) << Describe(top);
    EXPECT_GE(belowTop[0] + belowTop[1] + belowTop[2], top[0] + top[1] + top[2]) << Describe(belowTop) << " under " << Describe(top);
    // Ochre ground in the lower half, darker and warmer than the sky.
    const auto ground = f.Mean(0, 0.55f, 0.2f, 0.75f);
    EXPECT_GT(ground[0] - ground[2], top[0] - top[2]) << Describe(ground) << " against the sky " << Describe(top);
    EXPECT_GT(TyrePixelsNearTheMiddle(f), 150) << "no robot below the middle";
    EXPECT_EQ(SceneErrors(log), "");
}

// A player who planted the flag lands on the pad with no window open: the HUD's energy panel
// top left, and the robot in the middle in plain view (no window's panel dims it).
TEST(SceneFrames, APlayerPastTheFlagLandsWithTheHudAndTheRobotInView) {
    MARVOLT_REQUIRE(CanShoot(), kCannotShoot);
    std::string log;
    const Frame f = ShootScene("Planet", "3", &log, R"([{"questID":1,"level":0,"completedAt":"-1"}])");
    ASSERT_GT(f.width, 0) << log;
    // The energy panel under its bar, and the sky between the panels.
    const auto energyPanel = f.Mean(0.09f, 0.122f, 0.2f, 0.135f), sky = f.Mean(0.3f, 0, 0.48f, 0.04f);
    EXPECT_LT(energyPanel[0] + energyPanel[1] + energyPanel[2], 0.6f) << Describe(energyPanel);
    EXPECT_GT(sky[0], 0.6f) << Describe(sky);
    EXPECT_GT(f.CountNear(0.35f, 0.5f, 0.65f, 0.95f, kTyre, 0.06f), 150) << "the robot is hidden or dimmed";
    EXPECT_EQ(SceneErrors(log), "");
}

TEST(SceneFrames, TheBaseShowsItsDomeFloorTerminalsAndTheRobot) {
    MARVOLT_REQUIRE(CanShoot(), kCannotShoot);
    std::string log;
    const Frame f = ShootScene("Base_New", "3", &log);
    ASSERT_GT(f.width, 0) << log;
    EXPECT_GT(f.DistinctColours(), 60u) << "a frame of a few flat colours";
    // A light dome overhead (between the HUD's energy panel and counters), teal trim along the
    // wall and on the floor.
    const auto ceiling = f.Mean(0.3f, 0, 0.57f, 0.12f);
    for (float channel : ceiling) EXPECT_GT(channel, 0.6f) << Describe(ceiling);
    EXPECT_GT(f.CountNear(0, 0.3f, 1, 1, {0.12f, 0.75f, 0.8f}, 0.2f), 2000) << "no teal";
    EXPECT_GT(TyrePixelsNearTheMiddle(f), 150) << "no robot below the middle";
    EXPECT_EQ(SceneErrors(log), "");
}

}  // namespace
