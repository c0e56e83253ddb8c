/*
 * Steps a world in fixed frames and checks how an AudioSource keeps its own play position, with no
 * mixer or output involved. Play, Pause, UnPause, Stop and PlayOneShot change the state at once,
 * while world ticks move the time on and end what has run out. The voice id identifies one
 * sounding of a clip: it stays through loops, changes on a restart and is 0 once the clip has
 * ended.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "ClipLibrary.h"

using namespace engine;
using audio_test::ClipLibrary;

namespace {


// Frames of an eighth of a second: sums of them are exact, so "after 0.5 s" is exactly 4 frames.
constexpr float kStep = 0.125f;

// One source with a clip of 0.5 s, which is four frames at normal pitch. The library is declared
// first because the cue is made from it, and it must outlive the source that points to the clip.
struct Channel {
    ClipLibrary library;
    World world;
    const AudioClip* cue = library.Add("click", 0.5f);
    AudioSource* source = nullptr;

    Channel() {
        source = world.CreateGameObject("Sfx")->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = cue;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(kStep);
    }
};

TEST(AudioSource, AClipThatDoesNotLoopStopsByItselfAfterItsLength) {
    Channel c;
    c.source->Play();
    // Three frames reach 0.375 of 0.5 s. The fourth lands exactly on the end, which already counts
    // as finished, and puts time and voice id back to 0.
    c.Frames(3);
    EXPECT_TRUE(c.source->isPlaying());
    EXPECT_FLOAT_EQ(c.source->time(), 0.375f);
    c.Frames(1);
    EXPECT_FALSE(c.source->isPlaying());
    EXPECT_EQ(c.source->time(), 0.0f);
    EXPECT_EQ(c.source->voiceId(), 0u);
}

TEST(AudioSource, ALoopingClipWrapsAroundAndPlaysOn) {
    Channel c;
    c.source->loop = true;
    c.source->Play();
    const uint64_t voice = c.source->voiceId();
    c.Frames(10);  // 1.25 s: two and a half times round
    EXPECT_TRUE(c.source->isPlaying());
    // 1.25 s less two full rounds of 0.5 s leaves 0.25 s.
    EXPECT_FLOAT_EQ(c.source->time(), 0.25f);
    EXPECT_EQ(c.source->voiceId(), voice);  // the same sound all along
    // Turning looping off lets it end at the end of the current round.
    c.source->loop = false;
    // From 0.25 s, two frames reach the end of the round at 0.5 s.
    c.Frames(2);
    EXPECT_FALSE(c.source->isPlaying());
}

TEST(AudioSource, SoundKeepsTimeWhenTheGameIsPaused) {
    Channel c;
    c.world.SetTimeScale(0);
    c.source->Play();
    // At time scale 0 scaled time stands still, yet four frames still use up the 0.5 s clip.
    // Sources therefore have to advance by unscaled time.
    c.Frames(4);
    EXPECT_FALSE(c.source->isPlaying());
}

TEST(AudioSource, PitchSpeedsThePlayUp) {
    Channel c;
    c.source->pitch = 2;
    c.source->Play();
    // At pitch 2 each frame covers 0.25 s of the clip, so two frames are enough.
    c.Frames(2);
    EXPECT_FALSE(c.source->isPlaying());
}

TEST(AudioSource, PlayAgainRestartsAsANewSound) {
    Channel c;
    c.source->Play();
    const uint64_t first = c.source->voiceId();
    c.Frames(3);
    c.source->Play();
    EXPECT_NE(c.source->voiceId(), first);
    EXPECT_EQ(c.source->time(), 0.0f);
    // Without the restart the clip would have had six frames and been over; counted from the
    // second Play it stands at 0.375 s.
    c.Frames(3);
    EXPECT_TRUE(c.source->isPlaying());
}

TEST(AudioSource, PauseHoldsThePlaceAndUnPauseGoesOn) {
    Channel c;
    c.source->Play();
    c.Frames(2);
    c.source->Pause();
    // A full second passes, twice the length of the clip, so a pause that let time run on would
    // have ended it.
    c.Frames(8);
    EXPECT_FALSE(c.source->isPlaying());
    EXPECT_TRUE(c.source->isPaused());
    EXPECT_FLOAT_EQ(c.source->time(), 0.25f);
    c.source->UnPause();
    // The position goes from 0.25 to 0.375 s here, and the following frame reaches the end at 0.5
    // s.
    c.Frames(1);
    EXPECT_TRUE(c.source->isPlaying());
    c.Frames(1);
    EXPECT_FALSE(c.source->isPlaying());
}

TEST(AudioSource, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    Channel c;
    // The clip must be longer than the one-shots: after four frames they have ended while the
    // music has 1.5 s left.
    c.source->clip = c.library.Add("music", 2.0f);
    c.source->Play();
    c.source->PlayOneShot(c.cue, 0.5f);
    c.source->PlayOneShot(c.cue);
    ASSERT_EQ(c.source->oneShots().size(), 2u);
    EXPECT_FLOAT_EQ(c.source->oneShots()[0].volumeScale, 0.5f);
    c.Frames(4);
    EXPECT_TRUE(c.source->oneShots().empty());
    EXPECT_TRUE(c.source->isPlaying());
    c.source->PlayOneShot(c.cue);
    c.source->Stop();  // ends the one-shots too
    EXPECT_TRUE(c.source->oneShots().empty());
    EXPECT_FALSE(c.source->isPlaying());
}

TEST(AudioSource, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    ClipLibrary library;
    World world;
    const AudioClip* theme = library.Add("theme", 10);
    GameObject* o = world.CreateGameObject("Music");
    // The object is inactive while the source is added and given its clip. Otherwise the source
    // would be enabled with nothing to play.
    o->SetActive(false);
    auto* source = o->AddComponent<AudioSource>();
    source->clip = theme;
    EXPECT_FALSE(source->isPlaying());
    o->SetActive(true);
    // No frame has run, so playback starts inside SetActive itself.
    EXPECT_TRUE(source->isPlaying());
    o->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, NothingPlaysWithoutAClipOrWhileDisabled) {
    Channel c;
    LogCapture log;
    c.source->clip = {};
    c.source->Play();
    EXPECT_FALSE(c.source->isPlaying());
    c.source->clip = c.cue;
    // This disables the component while its object stays active. Play then leaves a warning and
    // does not start, even though a clip is set.
    c.source->SetEnabled(false);
    c.source->Play();
    EXPECT_FALSE(c.source->isPlaying());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "AudioSource 'Sfx': cannot play while disabled"));
}

TEST(AudioClip, AGeneratedCueLastsAsLongAsItsTones) {
    AudioClip jingle;
    jingle.tones = {{ToneSegment::Waveform::Sine, 440, 0, 0.1f}, {ToneSegment::Waveform::Square, 660, 0, 0.25f}};
    EXPECT_FLOAT_EQ(jingle.Length(), 0.35f);
    jingle.length = 1;  // a length given by the data wins
    EXPECT_FLOAT_EQ(jingle.Length(), 1.0f);
    jingle.length = -3;  // a damaged length is not used
    jingle.tones.push_back({ToneSegment::Waveform::Sine, 440, 0, std::numeric_limits<float>::quiet_NaN()});
    // The NaN duration counts as nothing, so the sum is still 0.1 + 0.25.
    EXPECT_FLOAT_EQ(jingle.Length(), 0.35f);
}

}  // namespace
