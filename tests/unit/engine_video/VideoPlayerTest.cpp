/*
 * Tests video playback on simulated time, one quarter second per frame. Screen fills in a player
 * while its object is inactive, then wakes it and counts its prepare and end events. Time moves
 * only when a test calls Frames, so the state can be checked between any two steps.
 */
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "engine/video/VideoPlayer.h"

using namespace engine;

namespace {

struct Screen {
    World world;
    VideoPlayer* video = nullptr;
    int ends = 0, prepared = 0;

    explicit Screen(float length, bool playOnAwake = true) {
        GameObject* o = world.CreateGameObject("IntroVideo");
        o->SetActive(false);  // fields first, as a template is filled before it wakes
        video = o->AddComponent<VideoPlayer>();
        video->clip = "intro";
        video->length = length;
        video->playOnAwake = playOnAwake;
        // Both listeners are connected before the object wakes, so no early event can be missed.
        video->loopPointReached.AddListener(this, [this](VideoPlayer&) { ++ends; });
        video->prepareCompleted.AddListener(this, [this](VideoPlayer&) { ++prepared; });
        o->SetActive(true);
    }
    void Frames(int n) {
        // 0.25 is exact in binary, so the summed times carry no rounding error.
        for (int i = 0; i < n; ++i) world.Tick(0.25f);
    }
};

TEST(VideoPlayer, RaisesTheEndOnceAtItsLengthAndStops) {
    Screen s(1.0f);
    s.Frames(1);
    EXPECT_EQ(s.prepared, 1);
    EXPECT_TRUE(s.video->isPlaying());
    // Three frames make 0.75 s, one short of the end.
    s.Frames(2);
    EXPECT_EQ(s.ends, 0);
    EXPECT_DOUBLE_EQ(s.video->time(), 0.75);
    s.Frames(1);
    EXPECT_EQ(s.ends, 1);
    EXPECT_FALSE(s.video->isPlaying());
    // The time stays at the length after the end instead of returning to zero.
    EXPECT_DOUBLE_EQ(s.video->time(), 1.0);
    s.Frames(8);
    EXPECT_EQ(s.ends, 1);
    EXPECT_EQ(s.prepared, 1);
}

TEST(VideoPlayer, ALoopingVideoRaisesTheEndEveryRound) {
    Screen s(0.5f);
    s.video->isLooping = true;
    // 6 x 0.25 s = 1.5 s, three rounds of 0.5 s.
    s.Frames(6);
    EXPECT_EQ(s.ends, 3);
    EXPECT_TRUE(s.video->isPlaying());
}

TEST(VideoPlayer, WaitsForPlayWithoutPlayOnAwake) {
    Screen s(1.0f, false);
    s.Frames(4);
    EXPECT_FALSE(s.video->isPlaying());
    // Without playOnAwake the clip is not even prepared until Play.
    EXPECT_EQ(s.prepared, 0);
    s.video->Play();
    s.Frames(4);
    EXPECT_EQ(s.ends, 1);
}

TEST(VideoPlayer, PauseHoldsTimeStopResetsAndPlayAfterTheEndRestarts) {
    Screen s(1.0f);
    s.Frames(2);
    s.video->Pause();
    s.Frames(4);
    EXPECT_DOUBLE_EQ(s.video->time(), 0.5);
    EXPECT_TRUE(s.video->isPaused());
    s.video->Play();
    // Resumes from 0.5 s, so two more frames reach the 1 s end.
    s.Frames(2);
    EXPECT_EQ(s.ends, 1);
    s.video->Play();  // finished: from the beginning
    // The rewind happens inside Play, before another frame runs.
    EXPECT_DOUBLE_EQ(s.video->time(), 0.0);
    s.Frames(1);
    EXPECT_TRUE(s.video->isPlaying());
    s.video->Stop();
    EXPECT_FALSE(s.video->isPlaying());
    EXPECT_FALSE(s.video->isPrepared());
    EXPECT_DOUBLE_EQ(s.video->time(), 0.0);
}

TEST(VideoPlayer, DisablingStopsIt) {
    Screen s(1.0f);
    s.Frames(1);
    s.video->gameObject().SetActive(false);
    EXPECT_FALSE(s.video->isPlaying());
    // Two seconds, twice the clip's length: an end would have shown by now.
    s.Frames(8);
    EXPECT_EQ(s.ends, 0);
}

TEST(VideoPlayer, AClipWithoutALengthPlaysUntilStoppedAndSaysSo) {
    // Created before the player so that it is already listening when the warning is logged.
    LogCapture log;
    Screen s(0.0f);
    s.Frames(100);
    EXPECT_TRUE(s.video->isPlaying());
    EXPECT_EQ(s.ends, 0);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "VideoPlayer 'IntroVideo': clip 'intro' has no length; it plays until stopped"));
}

}  // namespace
