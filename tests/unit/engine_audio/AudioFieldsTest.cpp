/*
 * Checks that audio clips, sources and listeners are registered under the names used in data, and
 * that JSON fills in their fields. Clips come from the AssetRegistry and components from the
 * ComponentRegistry, but both follow the same path: find the type, create an instance, read the
 * JSON into it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/ComponentRegistry.h"

using namespace engine;

namespace {

TEST(AudioFields, AGeneratedCueReadsAsAnAsset) {
    const auto* type = AssetRegistry::Find("AudioClip");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<Asset> made = type->create();
    ReadContext ctx;
    ASSERT_TRUE(type->read(Json::parse(R"({"id":"click","tones":[{"waveform":1,"frequency":880,"duration":0.05},
                                                              {"frequency":660,"endFrequency":990,"duration":0.1}]})"),
                           *made, ctx));
    // A cast to a reference throws if the registry created another type, so the test fails here
    // instead of going on with a null pointer.
    auto& clip = dynamic_cast<AudioClip&>(*made);
    EXPECT_EQ(clip.id, "click");
    ASSERT_EQ(clip.tones.size(), 2u);
    EXPECT_EQ(clip.tones[0].waveform, ToneSegment::Waveform::Square);
    EXPECT_FLOAT_EQ(clip.tones[1].endFrequency, 990);
    EXPECT_FLOAT_EQ(clip.tones[1].volume, ToneSegment{}.volume);  // missing keys keep their defaults
    // The JSON gives no length, so it is the sum of the tone durations: 0.05 + 0.1.
    EXPECT_FLOAT_EQ(clip.Length(), 0.15f);
}

TEST(AudioFields, SceneFilesNameSourcesAndListeners) {
    const auto* source = ComponentRegistry::Find("AudioSource");
    ASSERT_NE(source, nullptr);
    std::unique_ptr<Component> made = source->create();
    ReadContext ctx;
    ASSERT_TRUE(source->read(Json::parse(R"({"volume":0.25,"loop":true,"playOnAwake":false})"), *made, ctx));
    auto& s = dynamic_cast<AudioSource&>(*made);
    EXPECT_FLOAT_EQ(s.volume, 0.25f);
    EXPECT_TRUE(s.loop);
    EXPECT_FALSE(s.playOnAwake);
    EXPECT_NE(ComponentRegistry::Find("AudioListener"), nullptr);
}

}  // namespace
