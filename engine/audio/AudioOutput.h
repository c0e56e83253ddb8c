#pragma once
// Where the sounds of a world go. The frontend's output plays them through the sound device;
// the headless one (HeadlessAudioOutput) only remembers them, for tests and bots. The AudioMixer
// calls these at the render point of every frame, on the main thread.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // A voice began (or came back from a pause: then its time is not 0).
    virtual void VoiceStarted(const AudioVoice& voice) {}
    // A voice ended: stopped, paused, played to its end, or its source went away.
    virtual void VoiceEnded(uint64_t voiceId) {}
    // Every voice playing now, with its current volume and time (fades and ducking change the
    // volumes from frame to frame).
    virtual void Present(const std::vector<AudioVoice>& voices) {}
};

}  // namespace engine
