#pragma once
// One note of a generated sound cue: a wave at a frequency (gliding to endFrequency when that
// is set), at a volume, shaped by a linear attack and release so that it starts and ends
// without a click. A cue is a list of segments played one after the other.
#include "engine/data/Reflect.h"

namespace engine {

struct ToneSegment {
    enum class Waveform { Sine, Square, Triangle, Sawtooth, Noise };

    Waveform waveform = Waveform::Sine;
    float frequency = 440;    // Hz
    float endFrequency = 0;   // Hz at the end of the segment; 0 keeps `frequency`
    float duration = 0.1f;    // seconds
    float volume = 0.5f;      // 0..1
    float attack = 0.005f;    // seconds to rise from silence
    float release = 0.02f;    // seconds to fall back to silence at the end

    MARVOLT_FIELDS(ToneSegment, waveform, frequency, endFrequency, duration, volume, attack, release)
};

}  // namespace engine
