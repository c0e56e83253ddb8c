#pragma once
// The audio output of a run without a sound device: it plays nothing and remembers what would
// be heard, so that a test can ask which cue is playing now and which cues have started.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class HeadlessAudioOutput : public AudioOutput {
public:
    void VoiceStarted(const AudioVoice& voice) override;
    void Present(const std::vector<AudioVoice>& voices) override { playing_ = voices; }

    const std::vector<AudioVoice>& Playing() const { return playing_; }
    bool IsPlaying(std::string_view clipId) const;
    std::vector<std::string> PlayingClipIds() const;
    // Ids of the clips of every voice started so far, in order (a resumed voice counts again).
    const std::vector<std::string>& StartedClipIds() const { return started_; }
    void ClearHistory() { started_.clear(); }

private:
    std::vector<AudioVoice> playing_;
    std::vector<std::string> started_;
};

}  // namespace engine
