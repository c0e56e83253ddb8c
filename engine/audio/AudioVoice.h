#pragma once
// One sound playing now, as the mixer hands it to the audio output: a source's clip or one of
// its one-shots. The id stays the same from the moment it starts until it ends (a looping clip
// that wraps around keeps its id; playing again makes a new one).
#include <cstdint>

namespace engine {

class AudioClip;

struct AudioVoice {
    uint64_t id = 0;
    uint64_t sourceId = 0;  // the AudioSource's instance id
    const AudioClip* clip = nullptr;
    float time = 0;         // seconds into the clip
    float volume = 1;       // as heard: source volume x one-shot scale x listener, 0 when muted
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
};

}  // namespace engine
