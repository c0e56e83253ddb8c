// Frames of a scene that does not change, drawn through the real window and renderer: after the
// first frames (fonts, glyphs, pictures and layouts loaded once) a frame allocates nothing, and
// the GPU buffers of a frame that looks like the last one are not filled again.
#include <gtest/gtest.h>

#include <string>

#include "AllocationCounter.h"
#include "RenderRig.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/Renderable.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "support/Required.h"

namespace {

using engine::GameObject;

class SteadyFrames : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        MARVOLT_REQUIRE(rig_.Open(640, 360, error), error);
    }

    void Frames(int count) { rig_.Frames(count); }
    GameObject* Ui(engine::Transform* parent, float x, float y, float w, float h) { return rig_.Ui(parent, x, y, w, h); }
    engine::Text* Label(engine::Transform* parent, float y, const std::string& text) {
        auto* t = Ui(parent, 100, y, 1500, 120)->AddComponent<engine::Text>();
        t->text = text;
        t->rightToLeft = true;
        t->fontSize = 40;
        return t;
    }

    // Shapes near and far (every level of detail), and an interface of every kind of graphic:
    // Arabic labels with digits, icons and wrapping, a fitted label, plain, picture and filled
    // images, a button, a masked and faded panel.
    engine::Transform* BuildScene() {
        GameObject* eye = world_.CreateGameObject("Main Camera");
        eye->tag = "MainCamera";
        eye->transform().SetPosition({0, 4, -10});
        eye->transform().LookAt({0, 0, 10});
        eye->AddComponent<engine::Camera>();
        for (int i = 0; i < 40; ++i) {
            GameObject* o = world_.CreateGameObject("shape");
            o->transform().SetPosition({float(i % 8) * 2 - 8, 0.5f, float(i / 8) * 12});
            auto* r = o->AddComponent<engine::Renderable>();
            r->kind = engine::PrimitiveKind(i % 5);
            r->color = {0.2f + 0.02f * float(i), 0.5f, 0.7f, 1};
        }
        engine::Transform* root = rig_.Canvas();
        Label(root, 940, "مهمة رقم ١٢ <sprite=0> والنقاط 450 %30");
        Label(root, 800, "هذه فقرة طويلة تلتف على عدة أسطر داخل عرض العنوان\nسطر جديد")->wordWrap = true;
        Label(root, 680, "عنوان يصغر ليتسع في مكانه عنوان يصغر ليتسع في مكانه")->autoSize = true;
        auto* bar = Ui(root, 100, 560, 800, 60)->AddComponent<engine::Image>();
        bar->type = engine::Image::Type::Filled;
        bar->fillAmount = 0.4f;
        auto* pie = Ui(root, 1000, 500, 120, 120)->AddComponent<engine::Image>();
        pie->type = engine::Image::Type::Filled;
        pie->fillMethod = engine::Image::FillMethod::Radial360;
        pie->fillAmount = 0.7f;
        Ui(root, 1200, 500, 120, 120)->AddComponent<engine::Image>()->sprite = "sprites/text_icon_1.png";
        GameObject* button = Ui(root, 100, 400, 400, 80);
        auto* face = button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->targetGraphic = face;
        GameObject* panel = Ui(root, 600, 300, 400, 150);
        panel->AddComponent<engine::RectMask2D>();
        panel->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
        auto* inside = Ui(&panel->transform(), -100, 0, 600, 150)->AddComponent<engine::Text>();
        inside->text = "نص مقصوص داخل اللوحة";
        return root;
    }

    frontend_test::RenderRig rig_;
    engine::World& world_ = rig_.world();
};

TEST_F(SteadyFrames, AnUnchangedSceneDrawsWithoutAllocating) {
    engine::EventSystem events(world_);
    engine::Transform* root = BuildScene();
    // A focused field with a blinking caret and a playing title card: frames that move, but
    // show no new text.
    GameObject* fieldObject = Ui(root, 100, 200, 800, 80);
    auto* fieldText = Ui(&fieldObject->transform(), 0, 0, 800, 80)->AddComponent<engine::Text>();
    fieldText->text = "سارة";
    auto* field = fieldObject->AddComponent<engine::InputField>();
    field->textComponent = fieldText;
    field->Select();
    field->ActivateInputField();
    auto* video = world_.CreateGameObject("Intro")->AddComponent<engine::VideoPlayer>();
    video->title = "مارفولت";
    video->length = 30;
    Frames(5);
    ASSERT_TRUE(video->isPlaying());
    ASSERT_GT(rig_.renderer().drawnObjects(), 0);

    const frontend_test::AllocationCounter allocations;
    Frames(60);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(rig_.renderer().glErrors(), 0);
}

TEST_F(SteadyFrames, AFrameLikeTheLastUploadsNothing) {
    world_.SetClock([] { return 0.0; });
    BuildScene();
    auto* label = Label(&world_.Find("Canvas")->transform(), 100, "تغير اللون");
    Frames(3);
    const int uploads = rig_.renderer().bufferUploads();
    Frames(10);
    EXPECT_EQ(rig_.renderer().bufferUploads(), uploads);
    label->color = {1, 0, 0, 1};
    Frames(1);
    EXPECT_EQ(rig_.renderer().bufferUploads(), uploads + 1) << "the interface's vertices, once";
    world_.Find("shape")->transform().SetPosition({0, 2, 0});
    Frames(1);
    EXPECT_EQ(rig_.renderer().bufferUploads(), uploads + 2) << "the shapes' instances, once";
}

TEST_F(SteadyFrames, TextAndPlainShapesShareADraw) {
    BuildScene();
    Frames(1);
    // Labels, plain and filled images, the button and the masked panel interleave; the first
    // draw takes the icon of the first label as its picture, and only the picture image (a
    // texture of its own) starts a second.
    EXPECT_EQ(rig_.renderer().interfaceDrawCalls(), 2);
}

}  // namespace
