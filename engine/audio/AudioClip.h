#pragma once
// A sound asset: a recording (path to a .wav file under assets/sounds/) or a generated cue
// (tones, rendered by ToneSynth). Clips are authored data in the AssetDatabase, read-only while
// the game runs; audio sources point at them.
#include <string>
#include <vector>

#include "engine/audio/ToneSegment.h"
#include "engine/data/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    // Seconds. For a recording the data gives it; 0 for a generated cue means "the tones' total".
    float length = 0;
    std::string path;
    std::vector<ToneSegment> tones;
    MARVOLT_FIELDS_WITH_BASE(AudioClip, Asset, length, path, tones)

    // The length in seconds: `length` when set, else the sum of the tones' durations.
    float Length() const;
};

}  // namespace engine
