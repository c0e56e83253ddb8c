/*
 * Records what the mixer reports: started clip ids pile up in order, while the playing list is
 * replaced at each Present, so ended voices drop out without VoiceEnded.
 */
#include "engine/audio/HeadlessAudioOutput.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

// A voice without a clip adds an empty id, keeping one entry per start.
void HeadlessAudioOutput::VoiceStarted(const AudioVoice& voice) { started_.push_back(voice.clip ? voice.clip->id : ""); }

bool HeadlessAudioOutput::IsPlaying(std::string_view clipId) const {
    return std::any_of(playing_.begin(), playing_.end(), [&](const AudioVoice& v) { return v.clip && v.clip->id == clipId; });
}

std::vector<std::string> HeadlessAudioOutput::PlayingClipIds() const {
    std::vector<std::string> ids;
    for (const AudioVoice& v : playing_) ids.push_back(v.clip ? v.clip->id : "");
    return ids;
}

}  // namespace engine
