// The window's pacing on a simulated clock: frames start on the target's cadence whatever their
// own cost, a frame that overruns is followed at once without a burst of catch-up frames, and a
// target of zero leaves the loop unpaced.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/window/FramePacer.h"

namespace {

struct SimulatedLoop {
    double now = 0;
    double slept = 0;
    std::vector<double> frameStarts;
    frontend::FramePacer pacer{[this] { return now; }, [this](double s) { now += s, slept += s; }};

    // One frame of the loop: it starts now, works for `cost` seconds, then is paced.
    void Frame(double cost, int target) {
        frameStarts.push_back(now);
        now += cost;
        pacer.EndFrame(target);
    }
};

TEST(FramePacer, FramesStartOnTheTargetCadenceWhateverTheirCost) {
    SimulatedLoop loop;
    const double costs[] = {0.001, 0.005, 0.012, 0.002, 0.016, 0.0};
    for (int round = 0; round < 5; ++round)
        for (double cost : costs) loop.Frame(cost, 60);
    // The first frame only sets the cadence; from then on frame k starts k/60 s after the second.
    ASSERT_EQ(loop.frameStarts.size(), 30u);
    const double origin = loop.frameStarts[1];
    for (size_t k = 1; k < loop.frameStarts.size(); ++k)
        EXPECT_NEAR(loop.frameStarts[k] - origin, double(k - 1) / 60.0, 1e-9) << "frame " << k;
}

TEST(FramePacer, AnOverrunningFrameIsFollowedAtOnceAndWithoutABurst) {
    SimulatedLoop loop;
    for (int i = 0; i < 3; ++i) loop.Frame(0.004, 60);
    loop.Frame(0.050, 60);  // a hitch of three periods
    const double afterHitch = loop.now;
    for (int i = 0; i < 4; ++i) loop.Frame(0.004, 60);
    EXPECT_DOUBLE_EQ(loop.frameStarts[4], afterHitch);  // no sleep after the late frame
    for (size_t k = 5; k < loop.frameStarts.size(); ++k)
        EXPECT_NEAR(loop.frameStarts[k] - loop.frameStarts[k - 1], 1.0 / 60.0, 1e-9) << "frame " << k;
}

TEST(FramePacer, NoTargetMeansUnpacedAndANewTargetTakesHoldAtOnce) {
    SimulatedLoop loop;
    for (int i = 0; i < 10; ++i) loop.Frame(0.001, -1);
    loop.Frame(0.001, 0);
    EXPECT_EQ(loop.slept, 0.0);

    for (int i = 0; i < 4; ++i) loop.Frame(0.001, 30);
    EXPECT_NEAR(loop.frameStarts.back() - loop.frameStarts[loop.frameStarts.size() - 2], 1.0 / 30.0, 1e-9);
}

}  // namespace
