#pragma once
// The game's one audio player, on four channels of the scene data:
//   sfx      the named cues (SFXType): a new cue cuts off the one playing on this channel;
//   sfx2     MissionComplete only, so that a reward never cuts off a click, or the reverse;
//   sfxWalk  the walking sound, started and stopped by the player's movement;
//   music    the tracks of the current place (baseTracks in the colony base, planetTracks
//            elsewhere), one after the other in list order, the list repeating, with a fade-in
//            of about a quarter of a second and a fade-out of the same.
// While a cue plays the music is ducked from 0.25 to 0.125: 0.02 lower per frame (7 frames),
// the cue's length at that level, then 0.01 higher per frame (13 frames). The steps are per
// frame, not per second.
//
// Every caller goes through the shared `instance`, registered by the first AudioManager created
// (a later one leaves it in place); its object is kept across scene loads. The save record's
// switches `playSfx` and `playMusic` decide what is heard. Sources advance on the world's clock,
// so a headless run "plays" exactly as the window does, and tests step it frame by frame.
//
// Starting the music (MusicPlay, PlayNextTrack) stops every routine of this component at once:
// fades, ducks and the pending next-track call; a fade-out does not stop the pending call.
#include <vector>

#include "audio/AudioCollection.h"
#include "audio/SFXType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"

namespace Managers {

class AudioManager : public engine::Behaviour {
public:
    using Track = engine::AssetRef<engine::AudioClip>;

    static inline engine::Ref<AudioManager> instance;
    static constexpr float kMusicFullLevel = 0.25f;
    static constexpr float kMusicDuckedLevel = 0.125f;
    static constexpr float kDuckDownStep = 0.02f;
    static constexpr float kDuckUpStep = 0.01f;

    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> sfx;
    engine::Ref<engine::AudioSource> sfx2;
    engine::Ref<engine::AudioSource> sfxWalk;
    std::vector<Track> baseTracks;
    std::vector<Track> planetTracks;
    // Seconds a fade takes to move the volume by 1.0; the music never exceeds 0.25.
    float musicFadeTime = 1.0f;
    engine::AssetRef<AudioCollection> sfxCollection;

    MARVOLT_FIELDS(AudioManager, music, sfx, sfx2, sfxWalk, baseTracks, planetTracks, musicFadeTime, sfxCollection)

    // The index of the next track to play in the current place's list.
    int currentTrackNumber = 0;

    void Awake() override;
    void OnDestroy() override;

    // Plays a cue when cues are switched on; a new cue cuts off the one playing on its channel.
    void PlaySFX(SFXType sfxType, bool loop = false);
    // The same on the shared instance; nothing when there is none.
    static void PlayCue(SFXType sfxType, bool loop = false);
    // Both cue channels stop looping: the cue playing ends at its end.
    void StopSFXLoop();
    // Starts or stops the walking sound, if cues are on.
    void PlayWalkSFX(bool _play);
    // Accepted and ignored: the walking sound has one speed.
    void WalkSpeed(float _speed) {}

    // From the first track of the current place, with a fade-in (if music is on).
    void MusicPlay();
    // Fades in the next track (if music is on).
    void PlayNextTrack();
    // Fades the music out from its current volume, then stops it.
    void MusicStop();
    // Applies the playMusic switch: on plays from the first track, off fades out.
    void UpdateMusic();
    void PauseMusic();
    // The music volume becomes level x 0.5.
    void MusicLevel(float level);
    // Plays the current track and schedules the next one after the track's length.
    void PlayTrack();

    // The track list of the place the player is in now.
    const std::vector<Track>& CurrentTracks() const;

private:
    void StartMusic(bool fromFirstTrack);
    // Lowers the music for a cue of that length and brings it back (per frame, not per second).
    engine::Routine Duck(float seconds);
    engine::Routine FadeIn();
    engine::Routine FadeOut();
};

}  // namespace Managers
