/*
 * Feeds short square tones to the audio output as voices and checks the samples it mixes. Tone
 * builds the clip, Mixed pulls the next stretch of samples, and Peak reduces it to one loudness.
 * The output keeps its place between calls, so successive Mixed calls hear successive parts of a
 * voice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ToneSynth.h"
#include "frontend/audio/SdlAudioOutput.h"

using engine::AudioClip;
using engine::AudioVoice;
using frontend::SdlAudioOutput;

namespace {

AudioClip Tone(float seconds, float volume) {
    AudioClip clip;
    clip.id = "tone";
    engine::ToneSegment segment;
    segment.waveform = engine::ToneSegment::Waveform::Square;
    segment.frequency = 441;
    segment.duration = seconds;
    segment.volume = volume;
    // Without ramps the square wave has its full height from the start, so a peak depends on
    // volume alone.
    segment.attack = segment.release = 0;
    clip.tones = {segment};
    return clip;
}

std::vector<int16_t> Mixed(SdlAudioOutput& out, int count) {
    std::vector<int16_t> samples(size_t(count), 0);
    out.Mix(samples.data(), count);
    return samples;
}

int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    // Widened first, because -32768 has no positive counterpart in 16 bits.
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    return peak;
}

TEST(SdlAudioOutput, MixesEachVoiceAtItsVolumeAndDropsEndedOnes) {
    SdlAudioOutput out(".", false);
    const AudioClip clip = Tone(1, 0.5f);
    const int alone = Peak(engine::ToneSynth::Render(clip, SdlAudioOutput::kSampleRate));
    out.VoiceStarted(AudioVoice{1, 10, &clip, 0, 0.5f});
    EXPECT_NEAR(Peak(Mixed(out, 1000)), alone / 2, alone / 50);
    // Starts 1000 samples after the first voice, which is ten whole cycles of 100 samples at 441
    // Hz, so the two halves line up.
    out.VoiceStarted(AudioVoice{2, 11, &clip, 0, 0.5f});
    EXPECT_NEAR(Peak(Mixed(out, 1000)), alone, alone / 50);  // two voices in step add up
    out.Present({AudioVoice{1, 10, &clip, 0, 0.0f}, AudioVoice{2, 11, &clip, 0, 0.0f}});
    EXPECT_EQ(Peak(Mixed(out, 1000)), 0);  // muted by the mixer's volumes
    out.VoiceEnded(1);
    out.VoiceEnded(2);
    // Started and ended between two mixes, so it must never be heard.
    out.VoiceStarted(AudioVoice{3, 12, &clip, 0, 1});
    out.VoiceEnded(3);
    EXPECT_EQ(Peak(Mixed(out, 1000)), 0);
}

TEST(SdlAudioOutput, ALoopingVoiceWrapsAndAOneShotFallsSilentAtItsEnd) {
    SdlAudioOutput out(".", false);
    const AudioClip clip = Tone(0.01f, 0.5f);  // 441 samples
    AudioVoice once{1, 10, &clip, 0, 1};
    AudioVoice looping{2, 11, &clip, 0, 1};
    looping.loop = true;
    out.VoiceStarted(once);
    // Uses up the whole clip; the next 441 samples lie past its end.
    Mixed(out, 441);
    EXPECT_EQ(Peak(Mixed(out, 441)), 0);
    out.VoiceStarted(looping);
    Mixed(out, 441);
    EXPECT_GT(Peak(Mixed(out, 441)), 0);
}

TEST(SdlAudioOutput, LoudVoicesAreClippedNotWrappedAround) {
    SdlAudioOutput out(".", false);
    const AudioClip clip = Tone(1, 1);
    // Four full-volume voices exceed 16 bits: 4 x 32767 = 131068 would wrap to -4.
    for (uint64_t id = 1; id <= 4; ++id) out.VoiceStarted(AudioVoice{id, id, &clip, 0, 1});
    const std::vector<int16_t> s = Mixed(out, 1000);
    // A square wave: every sample is at a full-scale extreme, none wrapped to the other sign.
    for (size_t i = 1; i < s.size(); ++i) EXPECT_GE(std::abs(int(s[i])), 32000) << i;
}

}  // namespace
