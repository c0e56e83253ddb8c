// The game's own sounds: every cue of the collection is a short generated sound of its own, and
// each place has at least two music tracks, as the first scene's audio player lists them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "audio/AudioCollection.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ToneSynth.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Json.h"
#include "engine/data/JsonFile.h"
#include "support/ProcessRig.h"

namespace {

const std::filesystem::path kAssets = MARVOLT_SOURCE_ASSETS;

struct ShippedSounds : ::testing::Test {
    testing_support::ProcessRig rig;
    engine::AssetDatabase assets;
    void SetUp() override {
        assets.Load(kAssets);
        rig.UseAssets(assets);
    }

    // The AudioManager entry of the first scene.
    engine::Json AudioManagerEntry() {
        // A failed load is reported with EXPECT because the ASSERT macros return without a value
        // and cannot be used in a function that returns one. If no component matches, the result
        // is empty and the callers' ASSERT_TRUE on contains ends the test.
        engine::Json scene;
        EXPECT_TRUE(engine::JsonFile::Load(kAssets / "scenes" / "Splash.json", scene));
        for (const auto& object : scene["objects"])
            for (const auto& component : object.value("components", engine::Json::array()))
                if (component.value("type", "") == "AudioManager") return component;
        return {};
    }
    // A peak test: one sample beyond 1000 either way, about 3% of the 16-bit range, is enough. A
    // clip that renders to no samples is not audible.
    static bool Audible(const engine::AudioClip& clip) {
        const std::vector<int16_t> samples = engine::ToneSynth::Render(clip, 22050);
        return std::any_of(samples.begin(), samples.end(), [](int16_t s) { return std::abs(int(s)) > 1000; });
    }
};

// Goes through the same values as the audio manager's cue test, 1 to 38 without 4. A missing clip
// ends the test, since the checks after it read the clip; the other checks let the loop go on, so
// one run can report several bad cues.
TEST_F(ShippedSounds, EveryCueHasAShortAudibleSoundOfItsOwn) {
    const engine::Json manager = AudioManagerEntry();
    ASSERT_TRUE(manager.contains("sfxCollection"));
    const std::string collectionId = manager["sfxCollection"]["asset"];
    const auto* collection = assets.Get<Managers::AudioCollection>(collectionId);
    ASSERT_NE(collection, nullptr) << collectionId;
    std::set<std::string> sounds;
    for (int value = 1; value <= 38; ++value) {
        if (value == 4) continue;
        const engine::AudioClip* clip = collection->GetClip(Managers::SFXType(value));
        ASSERT_NE(clip, nullptr) << "cue " << value;
        EXPECT_GT(clip->Length(), 0.0f) << clip->id;
        EXPECT_LE(clip->Length(), 2.5f) << clip->id;
        EXPECT_TRUE(Audible(*clip)) << clip->id;
        // The insert fails when the same text is already in the set. Only the tones are compared,
        // so a copied sound under a new id is still caught.
        EXPECT_TRUE(sounds.insert(engine::ToJson(clip->tones).dump()).second) << clip->id << " sounds like another cue";
    }
    EXPECT_EQ(collection->GetClip(Managers::SFXType::Null), nullptr);
}

TEST_F(ShippedSounds, EachPlaceHasAtLeastTwoTracksThatTheSynthesiserRendersWhole) {
    const engine::Json manager = AudioManagerEntry();
    for (const char* place : {"baseTracks", "planetTracks"}) {
        // The messages below name only the track, so the trace adds which of the two lists it came
        // from.
        SCOPED_TRACE(place);
        ASSERT_TRUE(manager.contains(place));
        ASSERT_GE(manager[place].size(), 2u);
        for (const auto& ref : manager[place]) {
            const auto* track = assets.Get<engine::AudioClip>(ref["asset"].get<std::string>());
            ASSERT_NE(track, nullptr) << ref.dump();
            EXPECT_GE(track->Length(), 10.0f) << track->id;
            // The upper bound is the synthesiser's own limit, so this check follows if that
            // constant changes.
            EXPECT_LE(track->Length(), engine::ToneSynth::kMaxSeconds) << track->id;
            EXPECT_TRUE(Audible(*track)) << track->id;
        }
    }
}

}  // namespace
