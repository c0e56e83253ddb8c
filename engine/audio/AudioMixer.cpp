/*
 * Turns the state of the enabled sources into voices and reports the differences between frames.
 * Render gathers the current voices, compares their ids with the previous frame's to announce ends
 * and then starts, and presents the full list.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {
bool Has(const std::vector<AudioVoice>& voices, uint64_t id) {
    return std::any_of(voices.begin(), voices.end(), [&](const AudioVoice& v) { return v.id == id; });
}
}  // namespace

AudioMixer::AudioMixer(World& world, AudioOutput& output) : world_(world), output_(output) { world.AddModule(this); }

AudioMixer::~AudioMixer() { world_.RemoveModule(this); }

void AudioMixer::Gather() {
    voices_.clear();
    const AudioListener* listener = AudioListener::Active(world_);
    const float heard = listener ? std::clamp(listener->volume, 0.0f, 1.0f) : 1.0f;
    for (const AudioSource* s : AudioSource::EnabledSources()) {
        if (&s->gameObject().world() != &world_) continue;
        // Muting lowers the level to 0 but keeps the voice, so unmuting does not restart it.
        const float level = s->mute ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f) * heard;
        // A paused or stopped clip has voice id 0 and is left out, which Render then reports as
        // ended.
        if (s->voiceId() != 0)
            voices_.push_back({s->voiceId(), s->InstanceId(), s->clip.Get(), s->time(), level, s->pitch, s->loop, false});
        for (const AudioSource::OneShot& o : s->oneShots())
            voices_.push_back({o.voiceId, s->InstanceId(), o.clip, o.time, level * o.volumeScale, s->pitch, false, true});
    }
}

void AudioMixer::Render(World& world) {
    Gather();
    for (const AudioVoice& v : previous_)
        if (!Has(voices_, v.id)) output_.VoiceEnded(v.id);
    for (const AudioVoice& v : voices_)
        if (!Has(previous_, v.id)) output_.VoiceStarted(v);
    output_.Present(voices_);
    // This frame's voices become the ones to compare with next time; the older list left in
    // voices_ is cleared by Gather.
    std::swap(previous_, voices_);
}

}  // namespace engine
