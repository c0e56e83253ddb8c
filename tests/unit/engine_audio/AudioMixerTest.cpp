/*
 * Plays sources in a world and checks which voices an AudioMixer passes to its output, and at what
 * volume and time. Game code acts on the sources, a world tick advances them, and the mixer then
 * brings the output up to date, which is why the checks on the output follow a frame.
 * HeadlessAudioOutput stands in for a sound device: it keeps the voices playing now and a history
 * of the clips started.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/runtime/World.h"
#include "ClipLibrary.h"

using namespace engine;
using audio_test::ClipLibrary;

namespace {


// The order of members matters. The library comes first, so its clips are there before the sources
// and outlive them; the mixer holds on to the world and the output, so it is built after both and
// destroyed before them. Make uses the world and therefore also has to run after it is built.
struct Speakers {
    ClipLibrary library;
    World world;
    HeadlessAudioOutput output;
    AudioMixer mixer{world, output};
    const AudioClip* click = library.Add("click", 0.25f);
    const AudioClip* theme = library.Add("theme", 60);
    AudioSource* sfx = Make("Sfx");
    AudioSource* music = Make("Music");

    AudioSource* Make(const char* name) {
        auto* s = world.CreateGameObject(name)->AddComponent<AudioSource>();
        // With this off, a source stays silent until a test calls Play or PlayOneShot.
        s->playOnAwake = false;
        return s;
    }
    void Frame() { world.Tick(0.125f); }
};

TEST(AudioMixer, TellsWhichCueIsPlayingNow) {
    Speakers s;
    s.music->clip = s.theme;
    s.music->loop = true;
    s.music->Play();
    s.Frame();
    EXPECT_EQ(s.output.PlayingClipIds(), (std::vector<std::string>{"theme"}));

    s.sfx->clip = s.click;
    s.sfx->Play();
    s.Frame();
    EXPECT_TRUE(s.output.IsPlaying("click"));
    EXPECT_TRUE(s.output.IsPlaying("theme"));
    s.Frame();
    s.Frame();  // 0.25 s of click have played
    EXPECT_FALSE(s.output.IsPlaying("click"));
    // The history keeps clips in the order they started, so click is still listed after its voice
    // has ended.
    EXPECT_EQ(s.output.StartedClipIds(), (std::vector<std::string>{"theme", "click"}));
}

TEST(AudioMixer, ACueCutOffByTheNextOnTheSameChannelEndsAndTheNewOneStarts) {
    Speakers s;
    struct Recorder : HeadlessAudioOutput {
        std::vector<uint64_t> ended;
        // The override records the id and does not call the base version, so this test looks at
        // the ended ids and the start history, not at the voices playing.
        void VoiceEnded(uint64_t id) override { ended.push_back(id); }
    } recorder;
    // A second mixer on the same world, feeding the recorder. The recorder is declared first so
    // that it outlives the mixer.
    AudioMixer second{s.world, recorder};
    s.sfx->clip = s.click;
    s.sfx->Play();
    // The id has to be kept now, because the next Play gives the source a new one.
    const uint64_t first = s.sfx->voiceId();
    s.Frame();
    s.sfx->Stop();
    // Stop and Play both happen between two frames, on the same source with the same clip. The
    // changed voice id is what tells the new sound from the old one.
    s.sfx->Play();
    s.Frame();
    EXPECT_EQ(recorder.ended, (std::vector<uint64_t>{first}));
    EXPECT_EQ(recorder.StartedClipIds(), (std::vector<std::string>{"click", "click"}));
}

TEST(AudioMixer, HandsOnTheVolumeAsHeard) {
    Speakers s;
    GameObject* camera = s.world.CreateGameObject("Camera");
    camera->AddComponent<AudioListener>()->volume = 0.5f;
    s.music->clip = s.theme;
    s.music->volume = 0.25f;
    s.music->Play();
    // This clip is assigned but never played. The one-shot is the source's single voice, which is
    // why two voices are expected in all.
    s.sfx->clip = s.theme;
    s.sfx->PlayOneShot(s.click, 0.5f);
    s.Frame();
    // Returns the first voice of the source, which is enough while each source has one. If there
    // is none, the default voice makes the comparison fail without a crash.
    auto voiceOf = [&](const AudioSource* source) {
        for (const AudioVoice& v : s.output.Playing())
            if (v.sourceId == source->InstanceId()) return v;
        return AudioVoice{};
    };
    ASSERT_EQ(s.output.Playing().size(), 2u);
    EXPECT_FLOAT_EQ(voiceOf(s.music).volume, 0.5f * 0.25f);
    // Listener volume 0.5, source volume 1 and the one-shot's own scale 0.5 multiply to 0.25.
    EXPECT_FLOAT_EQ(voiceOf(s.sfx).volume, 0.5f * 1 * 0.5f);
    EXPECT_TRUE(voiceOf(s.sfx).oneShot);
    s.music->mute = true;
    s.Frame();
    EXPECT_FLOAT_EQ(voiceOf(s.music).volume, 0.0f);
    EXPECT_TRUE(s.output.IsPlaying("theme"));  // muted is still playing
}

TEST(AudioMixer, APausedVoiceEndsAndComesBackWhereItWas) {
    Speakers s;
    s.music->clip = s.theme;
    s.music->Play();
    s.Frame();
    s.Frame();
    s.music->Pause();
    s.Frame();
    EXPECT_TRUE(s.output.Playing().empty());
    s.music->UnPause();
    s.Frame();
    ASSERT_EQ(s.output.Playing().size(), 1u);
    // Two frames before the pause and one after it make 3 * 0.125 = 0.375; the paused frame adds
    // nothing.
    EXPECT_FLOAT_EQ(s.output.Playing()[0].time, 0.375f);
    // To the output a pause ends the voice and a resume starts one, so the theme appears twice in
    // the history.
    EXPECT_EQ(s.output.StartedClipIds(), (std::vector<std::string>{"theme", "theme"}));
}

TEST(AudioMixer, SourcesOfAnotherWorldAreNotHeard) {
    Speakers s;
    const AudioClip* other = s.library.Add("other", 5);
    {
        World elsewhere;
        auto* src = elsewhere.CreateGameObject("Far")->AddComponent<AudioSource>();
        src->clip = other;  // plays on awake... but only once it has a clip
        src->Play();
        s.world.Tick(0.125f);
        EXPECT_FALSE(s.output.IsPlaying("other"));
    }
    // The other world is gone by now, and one more frame must still leave the output silent.
    s.Frame();
    EXPECT_TRUE(s.output.Playing().empty());
}

}  // namespace
