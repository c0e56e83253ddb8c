/*
 * Renders tone segments to 16-bit samples and checks the result by measuring it: sample count,
 * zero crossings and peak level. ToneSynth::Render takes a list of segments and a sample rate, and
 * joins the segments into one buffer. Damaged input must give an empty or limited buffer, with a
 * log entry where a sound is cut or the rate is unusable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/audio/ToneSynth.h"
#include "engine/log/LogCapture.h"

using namespace engine;

namespace {

// Counts the steps from a negative sample to zero or above, about one per period. The rise at the
// very start is not counted, because no negative sample comes before it.
int ZeroCrossingsUpward(const std::vector<int16_t>& s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    return n;
}

TEST(ToneSynth, ASineToneHasItsLengthFrequencyAndVolume) {
    ToneSegment tone;
    tone.frequency = 441;
    tone.duration = 0.5f;
    tone.volume = 0.5f;
    const auto samples = ToneSynth::Render({tone}, 44100);
    ASSERT_EQ(samples.size(), 22050u);
    // Half a second holds 220.5 periods, so the count may be off by one.
    EXPECT_NEAR(ZeroCrossingsUpward(samples), 220, 1);  // 441 Hz for half a second
    int peak = 0;
    for (int16_t v : samples) peak = std::max(peak, std::abs(int(v)));
    EXPECT_NEAR(peak, 0.5 * 32767, 200);
    // It fades in and out: no click at either end.
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(std::abs(int(samples.back())), 200);
}

TEST(ToneSynth, SegmentsFollowOneAnother) {
    ToneSegment low{ToneSegment::Waveform::Square, 200, 0, 0.1f, 0.3f};
    ToneSegment high{ToneSegment::Waveform::Triangle, 800, 1600, 0.2f, 0.3f};
    const auto samples = ToneSynth::Render({low, high}, 8000);
    // At 8000 samples a second, 0.1 s gives 800 samples and 0.2 s gives 1600.
    EXPECT_EQ(samples.size(), 800u + 1600u);
}

TEST(ToneSynth, NoiseIsTheSameOnEveryRun) {
    ToneSegment hiss{ToneSegment::Waveform::Noise, 0, 0, 0.05f, 0.8f};
    // Two separate renders must match sample for sample, so the noise cannot draw on a clock or on
    // random state carried over between calls.
    EXPECT_EQ(ToneSynth::Render({hiss}, 22050), ToneSynth::Render({hiss}, 22050));
}

TEST(ToneSynth, DamagedValuesGiveASafeSound) {
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ToneSegment broken{ToneSegment::Waveform::Sine, nan, nan, nan, nan, nan, nan};
    EXPECT_TRUE(ToneSynth::Render({broken}, 8000).empty());

    // The duration is far over the limit and the volume of 7 far over full scale. The sound is cut
    // to kMaxSeconds and logged, not refused.
    ToneSegment endless{ToneSegment::Waveform::Sine, 1e9f, 0, 1e9f, 7};
    const auto cut = ToneSynth::Render({endless}, 8000);
    EXPECT_EQ(cut.size(), size_t(ToneSynth::kMaxSeconds * 8000));
    // An assertion stops at the first bad sample instead of reporting thousands. Widening to int
    // keeps the absolute value of -32768 at 32768, which would fail.
    for (int16_t v : cut) ASSERT_LE(std::abs(int(v)), 32767);  // volume clamped to full scale
    EXPECT_TRUE(log.Contains("is cut at 30 seconds"));

    EXPECT_TRUE(ToneSynth::Render({ToneSegment{}}, 0).empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "ToneSynth: sample rate 0 is not usable; nothing rendered"));
}

}  // namespace
