/*
 * Tracks what each source plays and how far it has got; it makes no sound itself. The control
 * methods set flags and times, Update moves the clip and the one-shots forward, and AudioMixer
 * reads the result through the list of enabled sources. Voice ids come from one counter shared by
 * all sources, so they tell voices apart across worlds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {
std::vector<AudioSource*> g_enabled;
uint64_t g_lastVoice = 0;

float ClipLength(const AudioClip* c) { return c ? c->Length() : 0.0f; }
}  // namespace

// Incremented before use, so no voice gets 0, the id that means the clip is not playing.
uint64_t AudioSource::NextVoiceId() { return ++g_lastVoice; }

const std::vector<AudioSource*>& AudioSource::EnabledSources() { return g_enabled; }

void AudioSource::Play() {
    if (!clip.Get()) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarningf("AudioSource '{}': cannot play while disabled", gameObject().name);
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    // A fresh id makes the mixer see a restart as one voice ending and another starting.
    voiceId_ = NextVoiceId();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

// Keeps time_ and voiceId_, so UnPause resumes the same voice where it was. One-shots are not
// paused.
void AudioSource::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    oneShots_.push_back({NextVoiceId(), oneShot, std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f, 0});
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the length is 0, so the time can only be 0.
    const float length = ClipLength(clip.Get());
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
}

void AudioSource::OnEnable() {
    g_enabled.push_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(g_enabled, this);
}

void AudioSource::Update() {
    // A negative pitch counts as 0 and holds the sound still; one that is not finite counts as 1.
    const float step = gameObject().world().unscaledDeltaTime() * std::clamp(std::isfinite(pitch) ? pitch : 1.0f, 0.0f, 3.0f);
    if (playing_) AdvanceClip(step);
    if (!oneShots_.empty()) AdvanceOneShots(step);
}

void AudioSource::AdvanceClip(float seconds) {
    time_ += seconds;
    const float length = ClipLength(clip.Get());
    if (time_ < length) return;
    if (loop && length > 0) {
        // Keeps the overshoot so the loop stays in step: length 2, time 1.9 and a step of 0.3 give
        // 0.2. The length test above avoids a remainder by zero.
        time_ = std::fmod(time_, length);
        return;
    }
    // The clip has played out; one-shots layered over it play on.
    playing_ = false;
    time_ = 0;
}

void AudioSource::AdvanceOneShots(float seconds) {
    for (OneShot& s : oneShots_) s.time += seconds;
    // A one-shot whose clip has no length is dropped at the first Update.
    std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= ClipLength(s.clip); });
}

MARVOLT_COMPONENT(AudioSource)
MARVOLT_METHODS(AudioSource, Play, Stop, Pause, UnPause)

}  // namespace engine
