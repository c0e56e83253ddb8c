// The end of the game through the shipped planet HUD: after the last mission the closing video
// plays (or not, once seen), then the finish window with the parents' portal link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AvatarRig.h"
#include "core/SaveLoad.h"
#include "engine/services/Browser.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "ui/hud/FinishWindow.h"

namespace avatar_tests {
namespace {

using Managers::FinishWindow;
using Managers::SaveLoad;

// Ends the game on the planet HUD and follows what comes next: the closing video if it was not yet
// seen, then the finish window with its portal link. SetUp replaces the browser opener with one
// that records addresses, so a clicked link ends up in the opened list and no browser starts.
// Finish triggers the ending and returns the window, after which the tests step time or click by
// name. The saved viewedOutroVideo flag and a changed portal address must be set before Finish.
class FinishWindowTest : public AvatarRig {
protected:
    void SetUp() override {
        AvatarRig::SetUp();
        rig.Set(Api::API_Handler::portalURL, std::string("https://portal.marvolt.test/parents"));
        // Returns true as if the page had opened. The function captures this test, so it is
        // cleared at exit and cannot be called after the test is gone.
        engine::Browser::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        rig.AtExit([] { engine::Browser::SetOpener(nullptr); });
        MakePlanet();
        // Beside the HUD and named as the planet scene has it.
        engine::Instantiate("prefabs/hud/MapCanvas")->name = "Canvas-Map";
    }
    // An EXPECT does not stop the test and the cast may yield null, so the callers assert the
    // pointer again before using it.
    FinishWindow* Finish() {
        hud->FinishedLastMission();
        Frames(1);  // its Start
        auto* window = dynamic_cast<FinishWindow*>(hud->finishWindow.Get());
        EXPECT_NE(window, nullptr);
        return window;
    }
    engine::UiQuery Ui() const { return engine::UiQuery(*events); }

    std::vector<std::string> opened;
};

TEST_F(FinishWindowTest, TheFirstFinishPlaysTheClosingVideoThenShowsThePortalLink) {
    FinishWindow* window = Finish();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->video);
    EXPECT_FALSE(window->startedShowing()) << "the window waits for the video";
    EXPECT_FALSE(hud->sideButtons()->transform().Find("MissionsButton")->gameObject().activeSelf());
    EXPECT_TRUE(hud->sideButtons()->transform().Find("PlayerScoreButton")->gameObject().activeSelf());
    // The video runs for 35 seconds: it must still be there shortly before that and gone 0.2 s
    // later, with the window showing.
    testing_support::StepSeconds(world, 34.9);
    EXPECT_TRUE(window->video);
    testing_support::StepSeconds(world, 0.2);
    EXPECT_FALSE(window->video);
    EXPECT_TRUE(window->startedShowing());
    // The label leaves out the scheme for reading, while the click below must open the full
    // address.
    EXPECT_EQ(window->linkText->text, "portal.marvolt.test/parents");
    EXPECT_EQ(window->transform().parent()->gameObject().name, "Canvas-Map");

    // Gives the window time to appear before its link is clicked.
    Frames(30);
    ASSERT_TRUE(Ui().Click("Link"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://portal.marvolt.test/parents"}));
    ASSERT_TRUE(Ui().Click("Close"));
    Frames(30);
    EXPECT_FALSE(window->startedShowing());
}

TEST_F(FinishWindowTest, TheVideosSkipButtonEndsItAtOnce) {
    FinishWindow* window = Finish();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->video);
    // The checks follow without a frame between, so the click itself must end the video and show
    // the window.
    ASSERT_TRUE(Ui().Click("SkipButton"));
    EXPECT_FALSE(window->video);
    EXPECT_TRUE(window->startedShowing());
    // Waits past the 35 seconds the video would have lasted, when a routine still running would
    // act on the window.
    testing_support::StepSeconds(world, 40);
    EXPECT_TRUE(window->startedShowing()) << "the stopped routine closes nothing later";
}

TEST_F(FinishWindowTest, OnceTheClosingVideoWasSeenTheWindowShowsAtOnce) {
    // The flag decides whether a video is made at all, so no waiting is needed before the window
    // shows.
    SaveLoad::gameData.viewedOutroVideo = true;
    FinishWindow* window = Finish();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->video);
    EXPECT_TRUE(window->startedShowing());
}

// A portal address that is not a web address is never handed to the system.
TEST_F(FinishWindowTest, ALinkThatIsNotAWebAddressIsNotOpened) {
    Api::API_Handler::portalURL = "file:///etc/passwd";
    SaveLoad::gameData.viewedOutroVideo = true;
    FinishWindow* window = Finish();
    ASSERT_NE(window, nullptr);
    // Called directly, without a click, so the refusal is tested in the handler itself. The
    // address must reach the warning but not the opener.
    window->OnClickLink();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Not a web address, not opened: 'file:///etc/passwd'"));
}

}  // namespace
}  // namespace avatar_tests
