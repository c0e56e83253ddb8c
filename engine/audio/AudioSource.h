#pragma once
// A channel that plays one clip at a time, plus any number of one-shots layered over it.
//
// Time: a source advances by the world's unscaled frame time multiplied by its pitch, in its
// Update. Sound does not slow down with the game's time scale, so a paused game (time scale 0)
// keeps its music and cues going. A clip that is not looping stops by itself once its length
// has played (isPlaying turns false, time returns to 0); a looping one wraps around.
//
// playOnAwake plays the clip whenever the source becomes enabled; disabling it stops it.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    // By id in the current AssetDatabase (assigning a clip pointer stores its id).
    AssetRef<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    MARVOLT_FIELDS(AudioSource, clip, volume, pitch, loop, playOnAwake, mute)

    // From the start of the clip (a playing clip restarts). Nothing without a clip.
    void Play();
    // Stops the clip and the one-shots; time goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    // Plays the clip over whatever plays now, at volume x volumeScale; Stop ends it too.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }
    void SetTime(float seconds);

    struct OneShot {
        uint64_t voiceId;
        const AudioClip* clip;
        float volumeScale;
        float time;
    };
    // For the mixer: the voice of the clip (0 when it is not playing) and the one-shots.
    uint64_t voiceId() const { return playing_ ? voiceId_ : 0; }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // Every enabled source, of every world.
    static const std::vector<AudioSource*>& EnabledSources();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static uint64_t NextVoiceId();
    void AdvanceClip(float seconds);
    void AdvanceOneShots(float seconds);

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    uint64_t voiceId_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
