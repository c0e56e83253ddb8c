#pragma once
// The game's one audio player: named cues on two effect channels (`sfx`, and `sfx2` for
// MissionComplete only) and background music on a third (`music`) with short fades. While a cue
// plays the music is ducked to half its level. Every caller goes through the shared `instance`,
// registered by the first AudioManager created (a later one leaves it in place). The save
// record's switches `playSfx` and `playMusic` decide what is heard.
//
// This version plays cues and fades the music out; the track lists, fade-in and walking sound
// join with the audio cues.
#include "audio/AudioCollection.h"
#include "audio/SFXType.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"

namespace Managers {

class AudioManager : public engine::Behaviour {
public:
    static inline engine::Ref<AudioManager> instance;
    static constexpr float kMusicFullLevel = 0.25f;
    static constexpr float kMusicDuckedLevel = 0.125f;

    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> sfx;
    engine::Ref<engine::AudioSource> sfx2;
    engine::Ref<engine::AudioSource> sfxWalk;
    // Seconds a fade takes to move the volume by 1.0; the music never exceeds 0.25.
    float musicFadeTime = 1.0f;
    engine::AssetRef<AudioCollection> sfxCollection;

    MARVOLT_FIELDS(AudioManager, music, sfx, sfx2, sfxWalk, musicFadeTime, sfxCollection)

    void Awake() override;

    // Plays a cue when cues are switched on; a new cue cuts off the one playing on its channel.
    void PlaySFX(SFXType sfxType, bool loop = false);
    // Fades the music out from its current volume, then stops it.
    void MusicStop();

private:
    // Lowers the music for a cue of that length and brings it back (per frame, not per second).
    engine::Routine Duck(float seconds);
    engine::Routine FadeOut();
};

}  // namespace Managers
