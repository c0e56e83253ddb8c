// What the interface shows beyond its graphics' own colours, read back from real frames: a
// playing or paused video's title card over the screen, the caret blinking in the focused text
// field, and a control's state tinting its graphic. No camera: the screen behind is black.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RenderRig.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "support/Required.h"

namespace {

class InterfaceStates : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        MARVOLT_REQUIRE(rig_.Open(640, 360, error), error);
        rig_.world().SetClock([this] { return clock_; });
    }

    // The red channel at a pixel of the next frame (from the top left).
    int RedAt(int x, int y) {
        const std::vector<unsigned char> frame = rig_.CaptureFrame();
        return frame.empty() ? -1 : rig_.At(frame, x, y)[0];
    }

    frontend_test::RenderRig rig_;
    double clock_ = 0;
};

TEST_F(InterfaceStates, APlayingOrPausedVideoCoversTheScreenWithItsTitleCard) {
    auto* video = rig_.world().CreateGameObject("Intro")->AddComponent<engine::VideoPlayer>();
    video->title = "مقدمة";
    video->length = 10;
    rig_.Frames(40);  // past the card's fade-in
    ASSERT_TRUE(video->isPlaying());
    const std::vector<unsigned char> playing = rig_.CaptureFrame();
    ASSERT_FALSE(playing.empty());
    const unsigned char* corner = rig_.At(playing, 5, 5);
    EXPECT_LT(corner[0], 20);  // the card's deep blue, opaque
    EXPECT_GT(corner[2], corner[0]);
    EXPECT_GT(corner[2], 20);

    video->Pause();
    const std::vector<unsigned char> paused = rig_.CaptureFrame();
    EXPECT_GT(rig_.At(paused, 5, 5)[2], 20) << "a paused clip keeps its card";

    video->Stop();
    const std::vector<unsigned char> stopped = rig_.CaptureFrame();
    EXPECT_EQ(rig_.At(stopped, 5, 5)[2], 0) << "a stopped clip shows nothing";
}

// A video drawn at a canvas order sits above the canvases up to that order and under the ones
// above it, so that a skip button on a higher canvas stays in sight.
TEST_F(InterfaceStates, AVideoSitsBetweenTheCanvasesByItsSortingOrder) {
    auto redSquareOn = [this](int order) {
        engine::Transform* canvas = rig_.Canvas();
        canvas->gameObject().GetComponent<engine::Canvas>()->sortingOrder = order;
        rig_.Ui(canvas, 0, 980, 100, 100)->AddComponent<engine::Image>()->color = {1, 0, 0, 1};  // top left
    };
    redSquareOn(1);  // under the video
    auto* video = rig_.world().CreateGameObject("Intro")->AddComponent<engine::VideoPlayer>();
    video->length = 10;
    video->sortingOrder = 5;
    rig_.Frames(40);
    ASSERT_TRUE(video->isPlaying());
    EXPECT_LT(RedAt(5, 5), 20) << "the card covers a lower canvas";
    redSquareOn(10);  // above the video
    EXPECT_GT(RedAt(5, 5), 200) << "a higher canvas draws over the card";
}

TEST_F(InterfaceStates, TheFocusedFieldsCaretBlinksInsideTheField) {
    engine::EventSystem events(rig_.world());
    engine::Transform* canvas = rig_.Canvas();
    engine::GameObject* fieldObject = rig_.Ui(canvas, 960, 540, 900, 200);  // the upper right quarter
    auto* label = rig_.Ui(&fieldObject->transform(), 0, 0, 900, 200)->AddComponent<engine::Text>();
    label->text = "سارة";
    label->fontSize = 60;
    label->color = {1, 1, 1, 1};
    auto* field = fieldObject->AddComponent<engine::InputField>();
    field->textComponent = label;
    field->Select();
    field->ActivateInputField();
    rig_.Frames(2);
    ASSERT_TRUE(field->isFocused());

    clock_ = 10.2;  // the caret's visible part of the second
    const std::vector<unsigned char> shown = rig_.CaptureFrame();
    clock_ = 10.8;  // and its hidden part
    const std::vector<unsigned char> hidden = rig_.CaptureFrame();
    ASSERT_EQ(shown.size(), hidden.size());
    ASSERT_FALSE(shown.empty());
    int changed = 0, outsideTheField = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x)
            if (rig_.At(shown, x, y)[0] != rig_.At(hidden, x, y)[0]) {
                ++changed;
                if (x < 320 || y > 180) ++outsideTheField;
            }
    EXPECT_GT(changed, 20) << "a caret a few pixels wide and the text's height";
    EXPECT_LT(changed, 2000);
    EXPECT_EQ(outsideTheField, 0);
}

TEST_F(InterfaceStates, AControlsStateTintsItsGraphic) {
    engine::Transform* canvas = rig_.Canvas();
    engine::GameObject* o = rig_.Ui(canvas, 0, 0, 960, 540);  // the lower left quarter
    auto* face = o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    rig_.Frames(1);
    EXPECT_GT(RedAt(100, 300), 245) << "normal: the image's own white";
    button->interactable = false;
    const int disabled = RedAt(100, 300);
    // Disabled: white x (0.78, 0.78, 0.78, 0.5) over black.
    EXPECT_NEAR(disabled, 255 * 0.78 * 0.5, 6);
}

}  // namespace
