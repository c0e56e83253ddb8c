/*
 * Renders tone segments into one channel of 16-bit samples. Render checks the rate, warns about
 * overlong cues and passes each segment to Append with the room left under kMaxSeconds. Append
 * computes each sample as Wave times volume times Envelope, starting phase and noise afresh for
 * each segment. Values that are not finite are replaced before use.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// One cycle of the wave at phase 0..1, in -1..1.
float Wave(ToneSegment::Waveform w, double phase, uint32_t& noise) {
    switch (w) {
        case ToneSegment::Waveform::Sine: return float(std::sin(kTwoPi * phase));
        case ToneSegment::Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
        case ToneSegment::Waveform::Triangle: return float(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case ToneSegment::Waveform::Sawtooth: return float(2 * phase - 1);
        case ToneSegment::Waveform::Noise:
            // xorshift: the same cue sounds the same on every run.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Dividing by 2^31 and subtracting 1 maps the 32-bit range onto -1..1.
            return float(noise) / 2147483648.0f - 1.0f;
    }
    return 0;
}

// Linear rise over attack and fall over release, each at most half the segment.
float Envelope(double t, double duration, double attack, double release) {
    // Halving keeps the rise and fall from overlapping: a 0.02 s tone with a 0.05 s attack rises
    // for 0.01 s.
    attack = std::min(attack, duration / 2);
    release = std::min(release, duration / 2);
    if (attack > 0 && t < attack) return float(t / attack);
    if (release > 0 && t > duration - release) return float(std::max(0.0, (duration - t) / release));
    return 1;
}

void Append(const ToneSegment& tone, int rate, size_t budget, std::vector<int16_t>& out) {
    const double duration = std::clamp(Finite(tone.duration, 0), 0.0f, ToneSynth::kMaxSeconds);
    // A tone of 0.1 s at 44100 Hz gives 4410 samples, or fewer when the budget is smaller.
    const size_t count = std::min(size_t(duration * rate), budget);
    // Half the sample rate is the highest frequency samples can carry; anything above would be
    // heard as a different, lower tone.
    const double nyquist = rate / 2.0;
    const double f0 = std::clamp(double(Finite(tone.frequency, 0)), 0.0, nyquist);
    const double f1 = tone.endFrequency > 0 ? std::clamp(double(Finite(tone.endFrequency, 0)), 0.0, nyquist) : f0;
    const float volume = std::clamp(Finite(tone.volume, 0), 0.0f, 1.0f);
    const double attack = std::max(0.0f, Finite(tone.attack, 0)), release = std::max(0.0f, Finite(tone.release, 0));
    double phase = 0;
    // The xorshift state must not be 0, or it would stay 0 for good.
    uint32_t noise = 0x9E3779B9u;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        // The frequency glides linearly: from 440 to 880 Hz it is 660 halfway through.
        const double f = duration > 0 ? f0 + (f1 - f0) * (t / duration) : f0;
        const float s = Wave(tone.waveform, phase, noise) * volume * Envelope(t, duration, attack, release);
        out.push_back(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
        // Adding up the phase step by step keeps the wave continuous while the frequency glides;
        // dropping whole cycles keeps it in the 0..1 that Wave expects.
        phase += f / rate;
        phase -= std::floor(phase);
    }
}

}  // namespace

std::vector<int16_t> ToneSynth::Render(const std::vector<ToneSegment>& tones, int sampleRate) {
    std::vector<int16_t> out;
    if (sampleRate <= 0) {
        Debug::LogErrorf("ToneSynth: sample rate {} is not usable; nothing rendered", sampleRate);
        return out;
    }
    double asked = 0;
    for (const ToneSegment& tone : tones) asked += std::isfinite(tone.duration) ? std::max(0.0f, tone.duration) : kMaxSeconds * 2;
    if (asked > kMaxSeconds) Debug::LogWarningf("ToneSynth: a cue of {} seconds is cut at {} seconds", asked, kMaxSeconds);
    // The limit is in samples and covers the whole cue, so the segment that crosses it is cut
    // short and later ones are skipped.
    const size_t limit = size_t(kMaxSeconds * float(sampleRate));
    for (const ToneSegment& tone : tones) {
        if (out.size() >= limit) break;
        Append(tone, sampleRate, limit - out.size(), out);
    }
    return out;
}

std::vector<int16_t> ToneSynth::Render(const AudioClip& clip, int sampleRate) { return Render(clip.tones, sampleRate); }

}  // namespace engine
