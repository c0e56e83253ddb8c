#pragma once
// Turns a generated cue's tones into PCM samples (mono, signed 16-bit) for the frontend to
// play, so that the game's cues need no recorded files. Damaged values are made safe rather
// than trusted: durations, volumes and frequencies are clamped, and a cue is cut at
// kMaxSeconds so that a bad number cannot ask for gigabytes of samples.
#include <cstdint>
#include <vector>

#include "engine/audio/ToneSegment.h"

namespace engine {

class AudioClip;

class ToneSynth {
public:
    static constexpr int kDefaultSampleRate = 44100;
    static constexpr float kMaxSeconds = 30;

    static std::vector<int16_t> Render(const std::vector<ToneSegment>& tones, int sampleRate = kDefaultSampleRate);
    static std::vector<int16_t> Render(const AudioClip& clip, int sampleRate = kDefaultSampleRate);
};

}  // namespace engine
