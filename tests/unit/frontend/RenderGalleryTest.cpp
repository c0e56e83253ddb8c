// Renders a gallery of Arabic texts, interface pictures and primitive shapes through the real
// window, renderer and fonts, and compares the frames with golden images (with a tolerance, so
// that a rounding difference in a software rasteriser does not fail them). Run with
// MARVOLT_UPDATE_GOLDEN=1 to write the golden images again after an intended change.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/graphics/Renderable.h"
#include "engine/input/InputSystem.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/input/SdlInput.h"
#include "frontend/render/FrameRenderer.h"
#include "frontend/window/GameWindow.h"
#include "support/TempFolder.h"
#include "VirtualDisplay.h"
#include "support/Required.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveKind;
using engine::Vector2;
using engine::Vector3;

// Half the 1920 x 1080 reference on each axis, so the interface keeps its 16:9 shape. A change
// here calls for new golden images, because the test compares the sizes before the pixels.
constexpr int kWidth = 960, kHeight = 540;

// The share of pixels whose channels differ by more than a little that each band of
// kBandRows rows of a frame may have. Bands, not the whole frame: one line of text drawn in
// mirrored order changes a small share of the frame but a large share of its own rows.
constexpr double kAllowedDifferentPixels = 0.01;
// 540 rows make 27 whole bands. One band holds 960 x 20 = 19200 pixels, so the allowed share lets
// 192 of them differ.
constexpr int kBandRows = 20;
// On a scale of 0 to 255, for a single channel: a difference of 40 still passes, 41 marks the
// pixel as different.
constexpr int kChannelTolerance = 40;

// Fills a world with the objects a picture needs. It holds only a reference, so the world must
// outlive it. The pointers it hands back lead to objects in that world, which lets a build
// function go on adjusting them before the frame is drawn.
class Gallery {
public:
    explicit Gallery(engine::World& world) : world_(world) {}

    void Shape(PrimitiveKind kind, Vector3 at, Vector3 size, Color color) {
        GameObject* o = world_.CreateGameObject("shape");
        o->transform().SetPosition(at);
        auto* r = o->AddComponent<engine::Renderable>();
        r->kind = kind;
        r->size = size;
        r->color = color;
    }
    void Camera(Vector3 at, Vector3 lookAt) {
        GameObject* o = world_.CreateGameObject("Main Camera");
        o->tag = "MainCamera";
        o->transform().SetPosition(at);
        o->transform().LookAt(lookAt);
        o->AddComponent<engine::Camera>()->backgroundColor = {0.55f, 0.7f, 0.85f, 1};
    }
    engine::Transform* Canvas() {
        GameObject* o = world_.CreateGameObject("Canvas");
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>();
        return &o->transform();
    }
    // A rectangle at (x, y) of the 1920 x 1080 reference, its lower-left corner, from the
    // screen's lower-left corner.
    GameObject* Ui(engine::Transform* parent, float x, float y, float w, float h) {
        GameObject* o = world_.CreateGameObject("ui", parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        // With both anchors on one point sizeDelta is the full size, not an addition to the
        // parent's, and with the pivot at zero anchoredPosition is the rectangle's own lower-left
        // corner.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return o;
    }
    engine::Text* Label(engine::Transform* canvas, float x, float y, float w, float h, const std::string& text,
                        engine::Text::Alignment alignment = engine::Text::Alignment::MiddleRight) {
        auto* t = Ui(canvas, x, y, w, h)->AddComponent<engine::Text>();
        t->text = text;
        t->fontSize = 44;
        // Set even for a label without Arabic letters, such as %15, so that its signs and digits
        // are ordered as part of a right-to-left line.
        t->rightToLeft = true;
        t->alignment = alignment;
        t->color = {0.08f, 0.1f, 0.2f, 1};
        return t;
    }
    engine::Image* Picture(engine::Transform* canvas, float x, float y, float w, float h, Color color) {
        auto* image = Ui(canvas, x, y, w, h)->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }

private:
    engine::World& world_;
};

// The single lines take rows 100 units high, from y = 900 down to 400, and the paragraph takes 120
// to 380 below them. No two texts overlap, so a band that differs points to the text that changed.
void BuildTextGallery(Gallery& g) {
    g.Camera({0, 3, -8}, {0, 0, 0});
    engine::Transform* canvas = g.Canvas();
    g.Picture(canvas, 40, 40, 1840, 1000, {1, 1, 1, 0.85f});
    g.Label(canvas, 100, 900, 1720, 100, "مرحبا بكم في مارفولت");                 // joined letters
    g.Label(canvas, 100, 800, 1720, 100, "لا توجد مهام جديدة");                     // lam-alef
    g.Label(canvas, 100, 700, 1720, 100, "النقاط: ١٢٣ والعملات 456");              // both digit sets
    g.Label(canvas, 100, 600, 1720, 100, "%15");                                    // percent first
    g.Label(canvas, 100, 500, 1720, 100, "+25 <sprite=0>   <sprite=1> مغلق");       // icons in line
    g.Label(canvas, 100, 400, 1720, 100, "البريد: player@marvolt.example");          // embedded Latin
    // Tests both kinds of line break: the text wraps at the 1720 units of its box, and the \n
    // forces a new line.
    g.Label(canvas, 100, 120, 1720, 260,
            "هذه فقرة طويلة تلتف على عدة أسطر داخل عرض العنوان لتظهر كيف تنكسر الأسطر وتبقى الكلمات مرتبة من اليمين إلى اليسار.\nسطر جديد",
            engine::Text::Alignment::UpperRight);
}

// Each solid shape is centred at half its height, which rests it on the plane at y = 0: the
// capsule is 2 high and sits at y = 1, the low box is 0.5 high and sits at 0.25.
void BuildShapeGallery(Gallery& g) {
    g.Camera({0, 4, -9}, {0, 0.5f, 0});
    g.Shape(PrimitiveKind::Plane, {0, 0, 0}, {20, 1, 20}, {0.35f, 0.6f, 0.3f, 1});
    g.Shape(PrimitiveKind::Box, {-4, 0.5f, 0}, {1, 1, 1}, {0.85f, 0.2f, 0.2f, 1});
    g.Shape(PrimitiveKind::Sphere, {-2, 0.6f, 0}, {1.2f, 1.2f, 1.2f}, {0.2f, 0.4f, 0.9f, 1});
    g.Shape(PrimitiveKind::Cylinder, {0, 0.75f, 0}, {1, 1.5f, 1}, {0.95f, 0.85f, 0.2f, 1});
    g.Shape(PrimitiveKind::Capsule, {2, 1, 0}, {1, 2, 1}, {0.95f, 0.55f, 0.15f, 1});
    g.Shape(PrimitiveKind::Box, {4, 0.25f, 1}, {2, 0.5f, 3}, {0.6f, 0.6f, 0.65f, 1});
    engine::Transform* canvas = g.Canvas();
    g.Picture(canvas, 60, 960, 600, 60, {0.1f, 0.1f, 0.1f, 0.6f});
    // Takes the same rectangle as the dark picture before it, which stays visible where the 0.6
    // fill does not reach.
    auto* bar = g.Picture(canvas, 60, 960, 600, 60, {0.2f, 0.9f, 0.4f, 1});
    bar->type = engine::Image::Type::Filled;
    bar->fillAmount = 0.6f;
    // Covers the radial fill, where 0.7 of a full turn is a sector of 252 degrees.
    auto* pie = g.Picture(canvas, 1700, 860, 160, 160, {0.95f, 0.75f, 0.1f, 1});
    pie->type = engine::Image::Type::Filled;
    pie->fillMethod = engine::Image::FillMethod::Radial360;
    pie->fillAmount = 0.7f;
    g.Label(canvas, 700, 950, 900, 80, "الطاقة %60");
}

struct Frame {
    int width = 0, height = 0;
    // Freed by stb's own function, since stb allocated it; null until a load succeeds.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels{nullptr, stbi_image_free};
};

// Asks for 4 channels whatever the file holds, because PixelsDiffer steps 4 bytes per pixel. A
// file that cannot be read gives null pixels, which the caller has to check.
Frame Load(const fs::path& file) {
    Frame f;
    int channels = 0;
    f.pixels.reset(stbi_load(file.string().c_str(), &f.width, &f.height, &channels, 4));
    return f;
}

// Takes a pixel index, not a byte offset, and compares red, green and blue while leaving alpha
// out. The bytes are widened to int so that the subtraction can go below zero.
bool PixelsDiffer(const Frame& a, const Frame& b, size_t i) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(a.pixels.get()[i * 4 + c]) - int(b.pixels.get()[i * 4 + c])) > kChannelTolerance) return true;
    return false;
}

struct BandDifference {
    double share = 0;  // of the band's pixels that differ
    int firstRow = 0;
};

// The band of kBandRows rows where the two frames differ most.
BandDifference WorstBand(const Frame& a, const Frame& b) {
    // Both frames must have the same size: the loops take width and height from the first and
    // index the second with them.
    BandDifference worst;
    for (int top = 0; top < a.height; top += kBandRows) {
        // The last band is shorter when the height is no multiple of kBandRows, and its share is
        // then taken of its own rows: a height of 550 would end in a band of 10.
        const int rows = std::min(kBandRows, a.height - top);
        size_t different = 0;
        for (size_t i = size_t(top) * size_t(a.width); i < size_t(top + rows) * size_t(a.width); ++i) different += PixelsDiffer(a, b, i);
        const double share = double(different) / (double(rows) * double(a.width));
        // A tie keeps the upper band, and equal frames leave share 0 at row 0.
        if (share > worst.share) worst = {share, top};
    }
    return worst;
}

// Each parameter pairs a name with the function that builds the scene. The name also chooses the
// golden file, so renaming a case means renaming its image.
class RenderGallery : public testing::TestWithParam<std::pair<const char*, void (*)(Gallery&)>> {
protected:
    void SetUp() override {
        MARVOLT_REQUIRE(frontend_test::VirtualDisplay::Get().Available(), "no X display and no Xvfb");
        std::string error;
        ASSERT_TRUE(window_.Open("gallery", kWidth, kHeight, false, error)) << error;
    }
    // Belongs to the fixture, so it outlives the renderer, which is a local of the test body.
    frontend::GameWindow window_;
};

// Builds one scene, draws a single tick of it into a PNG, then reads that file and the golden one
// back through the same loader and judges them by their worst band.
TEST_P(RenderGallery, MatchesItsGoldenImage) {
    const auto& [name, build] = GetParam();
    engine::LogCapture log;
    testing_support::TempFolder temp;
    engine::World world;
    frontend::FrameRenderer renderer(MARVOLT_SOURCE_ASSETS);
    frontend::SdlInput input(world);
    int dw = 0, dh = 0;
    window_.DrawableSize(dw, dh);
    // Uses the drawable size the window reports, which on a scaled display can differ from the
    // size asked for.
    renderer.SetSize(dw, dh);
    input.SetScreen(dw, dh, dw, dh);
    engine::InputSystem::Of(world).SetProvider(&input);
    world.AddModule(&renderer);
    Gallery gallery(world);
    build(gallery);
    const fs::path shot = temp / "frame.png";
    // Must be requested before the tick, since that tick draws the frame to capture.
    renderer.CaptureNextFrame(shot.string());
    world.Tick(1.0f / 60);
    // The world was given plain pointers to two locals that are destroyed before it, so both are
    // taken out first. This comes ahead of the assertions because a failed ASSERT leaves the
    // function at once.
    world.RemoveModule(&renderer);
    engine::InputSystem::Of(world).SetProvider(nullptr);

    ASSERT_TRUE(renderer.captureWritten());
    EXPECT_EQ(renderer.glErrors(), 0);
    const fs::path golden = fs::path(MARVOLT_TEST_DATA) / "golden" / (std::string(name) + ".png");
    // Only the exact value 1 updates. The comparison below still runs, now against the copy just
    // written.
    if (const char* update = std::getenv("MARVOLT_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        fs::create_directories(golden.parent_path());
        fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
    }
    const Frame actual = Load(shot), expected = Load(golden);
    ASSERT_TRUE(expected.pixels) << "no golden image " << golden << " (MARVOLT_UPDATE_GOLDEN=1 writes it)";
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    const BandDifference worst = WorstBand(actual, expected);
    EXPECT_LE(worst.share, kAllowedDifferentPixels)
        << "the frame differs from " << golden << " most in the rows from " << worst.firstRow << "; it is kept at "
        << (fs::temp_directory_path() / (std::string(name) + "-actual.png"));
    // Also runs for an earlier EXPECT, such as a GL error, but not after a failed ASSERT, which
    // has already returned.
    if (HasFailure()) fs::copy_file(shot, fs::temp_directory_path() / (std::string(name) + "-actual.png"), fs::copy_options::overwrite_existing);
}

// A new gallery needs a build function, an entry here and one run in update mode to write its
// image.
INSTANTIATE_TEST_SUITE_P(Frontend, RenderGallery,
                         testing::Values(std::make_pair("gallery_text", &BuildTextGallery),
                                         std::make_pair("gallery_shapes", &BuildShapeGallery)),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
