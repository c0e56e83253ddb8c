/*
 * Exercises the audio manager's cue channels, walking sound and music on a mixer that writes to a
 * headless output. The fixture builds a world, registers four music tracks of known length and
 * steps one frame. The tests then call the manager, step time by hand and look at the channels,
 * the output's record of clips or the log. Two shared states steer the outcome: the save record's
 * playSfx and playMusic switches, and the game manager's inBase, which picks the base's or the
 * planet's track list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/log/LogCapture.h"
#include "support/Frames.h"
#include "support/TextAndSoundRig.h"

using Managers::AudioManager;
using Managers::SFXType;
using testing_support::StepFrames;
using testing_support::StepSeconds;

namespace {

struct Audio : ::testing::Test {
    engine::World world;
    engine::HeadlessAudioOutput output;
    // The mixer is given references to the world and the output, so both must be declared above
    // it: members are built in this order and destroyed in reverse.
    engine::AudioMixer mixer{world, output};
    std::unique_ptr<testing_support::TextAndSoundRig> services;
    Managers::GameManager* game = nullptr;
    engine::LogCapture log;

    // The rig has to exist first, because AddTrack and audio() both go through services. The four
    // lengths differ, so the tests can work out from the elapsed seconds which track is due.
    void SetUp() override {
        services = std::make_unique<testing_support::TextAndSoundRig>(world, testing_support::TextAndSoundRig::Entries{});
        game = world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
        AddTrack("base_1", 2);
        AddTrack("base_2", 3);
        AddTrack("planet_1", 4);
        AddTrack("planet_2", 5);
        audio().baseTracks = {AudioManager::Track("base_1"), AudioManager::Track("base_2")};
        audio().planetTracks = {AudioManager::Track("planet_1"), AudioManager::Track("planet_2")};
        StepFrames(world, 1);
    }
    void TearDown() override { services.reset(); }
    // An id and a length are all the music tests need of a track. The asset store takes ownership,
    // so clip is empty after the move.
    void AddTrack(const std::string& id, float seconds) {
        auto clip = std::make_unique<engine::AudioClip>();
        clip->id = id;
        clip->length = seconds;
        services->assets.Add(std::move(clip));
    }
    AudioManager& audio() { return services->audio(); }
    float MusicVolume() { return audio().music->volume; }
    // A channel can keep its clip after it stops, so the id counts only while the channel plays;
    // an empty string means silence.
    std::string MusicTrack() { return audio().music->isPlaying() ? audio().music->clip.id : ""; }
    void Frames(int n) { StepFrames(world, n); }
};

TEST_F(Audio, TheRewardCueHasItsOwnChannelAndAClickCutsOffTheClickBeforeIt) {
    audio().PlaySFX(SFXType::Click, false);
    audio().PlaySFX(SFXType::MissionComplete, false);
    Frames(1);
    EXPECT_TRUE(output.IsPlaying("click"));
    EXPECT_TRUE(output.IsPlaying("missionComplete"));

    audio().PlaySFX(SFXType::Click, false);
    Frames(1);
    audio().PlaySFX(SFXType::Click, false);
    Frames(1);
    // Three clicks were started by now, yet only one is listed as playing: each new one replaced
    // the last on its channel, while the reward cue played on beside them.
    EXPECT_EQ(output.PlayingClipIds(), (std::vector<std::string>{"click", "missionComplete"}));
    const auto& started = output.StartedClipIds();
    EXPECT_EQ(std::count(started.begin(), started.end(), "click"), 3);
    StepSeconds(world, 0.35);
    EXPECT_FALSE(output.IsPlaying("click"));  // a cue plays once
}

// Value 4 is left out of the loop because it has no clip: the end of the test shows it logging the
// same error as Null. The log is cleared for each cue, so a message can only come from the value
// being tried.
TEST_F(Audio, EveryCueReachesItsClipAndNullHasNone) {
    for (int value = 1; value <= 38; ++value) {
        if (value == 4) continue;
        const auto cue = SFXType(value);
        log.Clear();
        audio().PlaySFX(cue, false);
        EXPECT_FALSE(log.Contains("AudioClip is Null!!!")) << value;
        const auto* channel = (cue == SFXType::MissionComplete ? audio().sfx2 : audio().sfx).Get();
        EXPECT_TRUE(channel->isPlaying()) << value;
    }
    log.Clear();
    audio().PlaySFX(SFXType::Null, false);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "AudioClip is Null!!!"));
    EXPECT_FALSE(audio().sfx->isPlaying());  // the earlier cue was stopped, nothing replaced it
    audio().PlaySFX(SFXType(4), false);
    // The log was not cleared after the Null cue, so the count is one message from Null and one
    // from value 4.
    EXPECT_EQ(log.Count("AudioClip is Null!!!"), 2);
}

TEST_F(Audio, ACueDucksTheMusicBySevenFramesDownAndThirteenUp) {
    ASSERT_FLOAT_EQ(MusicVolume(), 0.25f);
    audio().PlaySFX(SFXType::Click, false);  // a 0.3 s cue
    // Entry 0 is taken before any frame runs, so an index equals the number of frames since the
    // cue. The ducked level should fill entries 7 to 24 and full level return at 24 + 14 = 38,
    // which the 45 frames cover.
    std::vector<float> volumes{MusicVolume()};
    for (int i = 0; i < 45; ++i) {
        Frames(1);
        volumes.push_back(MusicVolume());
    }
    int firstDucked = -1, lastDucked = -1, backToFull = -1;
    for (int i = 0; i < int(volumes.size()); ++i) {
        if (volumes[i] == 0.125f) {
            if (firstDucked < 0) firstDucked = i;
            lastDucked = i;
        }
        // The music starts at full level too, so a full reading counts as the return only once a
        // ducked one has been seen.
        if (firstDucked >= 0 && backToFull < 0 && volumes[i] == 0.25f) backToFull = i;
    }
    EXPECT_EQ(firstDucked, 7);
    EXPECT_EQ(lastDucked - firstDucked + 1, 18);  // 0.3 s at 60 frames per second
    EXPECT_EQ(backToFull - lastDucked, 14);       // 13 steps up, then exactly the full level
    EXPECT_NEAR(volumes[1], 0.21f, 1e-6f);
    EXPECT_NEAR(volumes[lastDucked + 1], 0.135f, 1e-6f);
}

TEST_F(Audio, TheSwitchesInTheSaveRecordDecideWhatIsHeard) {
    Managers::SaveLoad::gameData.playSfx = false;
    audio().PlaySFX(SFXType::Click, false);
    // Ten frames fall inside the stretch where a duck holds the music at 0.125 (frames 7 to 24),
    // so a level still at 0.25 shows that no duck ran.
    Frames(10);
    EXPECT_FALSE(audio().sfx->isPlaying());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);

    Managers::SaveLoad::gameData.playSfx = true;
    Managers::SaveLoad::gameData.playMusic = false;
    audio().PlaySFX(SFXType::Click, false);
    Frames(10);
    EXPECT_TRUE(audio().sfx->isPlaying());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    audio().MusicPlay();  // music off: nothing starts
    Frames(2);
    EXPECT_EQ(MusicTrack(), "");
}

TEST_F(Audio, TracksFollowEachOtherAndTheListOfTheCurrentPlace) {
    game->inBase = true;
    audio().MusicPlay();
    EXPECT_TRUE(log.Has("MusicFadeIn"));
    EXPECT_EQ(MusicTrack(), "base_1");
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    Frames(16);  // a quarter of a second to full level
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    // The 16 frames already took about 0.27 s, so this reaches 2.27 s, past the 2 s of base_1. The
    // next step reaches 5.27 s, past the 3 s of base_2, and the list wraps round to its start.
    StepSeconds(world, 2);
    EXPECT_EQ(MusicTrack(), "base_2");
    StepSeconds(world, 3);
    EXPECT_EQ(MusicTrack(), "base_1");
    EXPECT_EQ(audio().currentTrackNumber, 1);

    game->inBase = false;  // on the planet the music starts again from the planet's first track
    audio().MusicPlay();
    EXPECT_EQ(MusicTrack(), "planet_1");
    StepSeconds(world, 4);
    EXPECT_EQ(MusicTrack(), "planet_2");
    StepSeconds(world, 5.1);
    EXPECT_EQ(MusicTrack(), "planet_1");
}

TEST_F(Audio, AfterAStopTheScheduledNextTrackStillComes) {
    game->inBase = true;
    audio().MusicPlay();
    StepSeconds(world, 0.5);
    audio().MusicStop();
    Frames(20);
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    EXPECT_EQ(MusicTrack(), "");
    // The clock stands at 0.5 s plus 20 frames, about 0.83 s; 1.6 s more makes 2.43 s, past the
    // moment base_1 would have ended.
    StepSeconds(world, 1.6);  // base_1 was 2 s long
    EXPECT_EQ(MusicTrack(), "base_2");

    // Switched off in the settings: a fade-out, and the scheduled call then does nothing.
    Managers::SaveLoad::gameData.playMusic = false;
    audio().UpdateMusic();
    Frames(20);
    EXPECT_EQ(MusicTrack(), "");
    // base_2 came in at about 2 s and lasts 3 s, so its successor was due at about 5 s. This step
    // ends near 6.3 s, well after that call.
    StepSeconds(world, 3.5);
    EXPECT_EQ(MusicTrack(), "");
    Managers::SaveLoad::gameData.playMusic = true;
    audio().UpdateMusic();
    EXPECT_EQ(MusicTrack(), "base_1");
}

TEST_F(Audio, StartingTheMusicEndsARunningDuckAtTheFadeInLevel) {
    audio().PlaySFX(SFXType::Click, false);
    Frames(3);
    audio().MusicPlay();
    Frames(40);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);  // the duck would have held it at 0.125
}

TEST_F(Audio, LoopsWalkingLevelAndPause) {
    audio().PlaySFX(SFXType::Repair, true);
    EXPECT_TRUE(audio().sfx->loop);
    StepSeconds(world, 1.5);
    EXPECT_TRUE(audio().sfx->isPlaying());
    audio().StopSFXLoop();
    EXPECT_FALSE(audio().sfx->loop);
    // Silence is checked only after a further second, which leaves room for a pass already under
    // way to run out once the loop flag is off.
    StepSeconds(world, 1);
    EXPECT_FALSE(audio().sfx->isPlaying());

    // PlayWalkSFX takes only on or off, not a cue, so the walking channel must have its clip
    // beforehand.
    audio().sfxWalk->clip = engine::AssetRef<engine::AudioClip>("walkSlow");
    audio().PlayWalkSFX(true);
    EXPECT_TRUE(audio().sfxWalk->isPlaying());
    Managers::SaveLoad::gameData.playSfx = false;
    audio().PlayWalkSFX(false);  // cues off: the walking sound goes on until a stop with cues on
    EXPECT_TRUE(audio().sfxWalk->isPlaying());
    Managers::SaveLoad::gameData.playSfx = true;
    audio().PlayWalkSFX(false);
    EXPECT_FALSE(audio().sfxWalk->isPlaying());

    audio().MusicLevel(0.4f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
    audio().MusicPlay();
    audio().PauseMusic();
    EXPECT_TRUE(audio().music->isPaused());
}

TEST_F(Audio, APlaceWithoutTracksIsLoggedAndPlaysNothing) {
    game->inBase = true;
    audio().baseTracks.clear();
    audio().MusicPlay();
    EXPECT_TRUE(log.Contains("The AudioManager has no music tracks for this place to play"));
    EXPECT_EQ(MusicTrack(), "");
    audio().baseTracks = {AudioManager::Track("no_such_track")};
    audio().MusicPlay();
    EXPECT_TRUE(log.Contains("The music track \"no_such_track\" is not among the assets"));
}

TEST_F(Audio, TheFirstManagerStaysTheSharedOne) {
    EXPECT_EQ(AudioManager::instance.Get(), &audio());
    auto* second = world.CreateGameObject("Second")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::instance.Get(), &audio());
    // The second manager does not move up when the first goes: the shared instance becomes null,
    // and the static PlayCue has to cope with that. From here on audio() must not be used, as its
    // manager is destroyed.
    engine::Destroy(&audio().gameObject());
    Frames(1);
    EXPECT_EQ(AudioManager::instance.Get(), nullptr);
    AudioManager::PlayCue(SFXType::Click);  // nothing, and no crash
    (void)second;
}

}  // namespace
