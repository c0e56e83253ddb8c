#pragma once
// Gathers what the sources of one world are playing and hands it to an audio output, once per
// frame at the render point: the voices that began and ended since the last frame, then every
// voice playing with its volume as heard.
//
// One mixer per world; it adds itself to the world and must not outlive it or its output.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/runtime/WorldModule.h"

namespace engine {

class AudioOutput;
class World;

class AudioMixer : public WorldModule {
public:
    AudioMixer(World& world, AudioOutput& output);
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void Render(World& world) override;

private:
    void Gather();

    World& world_;
    AudioOutput& output_;
    std::vector<AudioVoice> voices_, previous_;
};

}  // namespace engine
