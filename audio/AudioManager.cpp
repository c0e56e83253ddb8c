/*
 * Plays the cues and the music, and moves the music volume with routines that advance once per
 * frame. The music runs as a chain: StartMusic starts FadeIn, FadeIn calls PlayTrack, and
 * PlayTrack schedules PlayNextTrack, which comes back to StartMusic. Duck, FadeIn and FadeOut all
 * write the same music volume, which is why StartMusic clears the running routines first. A source
 * can go away while a routine waits, so the routines test the music reference again after each
 * wait before using it.
 */
#include "audio/AudioManager.h"

#include "core/GameManager.h"
#include "core/OBJExt.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

MARVOLT_COMPONENT(Managers::AudioManager)
MARVOLT_METHODS(Managers::AudioManager, StopSFXLoop, MusicPlay, PlayNextTrack, MusicStop, UpdateMusic, PauseMusic,
                PlayTrack)

namespace Managers {

void AudioManager::Awake() {
    if (!instance) {
        instance = this;
        engine::DontDestroyOnLoad(&gameObject());  // the music goes on across scene changes
    }
    if (music) music->volume = kMusicFullLevel;
    if (sfx) sfx->volume = 1;
    if (sfx2) sfx2->volume = 1;
}

void AudioManager::OnDestroy() {
    // A later manager never became the shared instance, so its end must not clear the reference to
    // the first one.
    if (instance.Get() == this) instance.Reset();
}

void AudioManager::PlayCue(SFXType sfxType, bool loop) {
    if (AudioManager* audio = instance.Get()) audio->PlaySFX(sfxType, loop);
}

void AudioManager::PlaySFX(SFXType sfxType, bool loop) {
    if (!SaveLoad::gameData.playSfx) return;
    engine::AudioSource* channel = (sfxType == SFXType::MissionComplete ? sfx2 : sfx).Get();
    if (channel == nullptr) {
        engine::Debug::LogWarning("The AudioManager has no audio source for this cue's channel");
        return;
    }
    // Stopped before the new clip is looked up, so a cue without a clip still silences the one
    // playing on its channel.
    if (channel->clip) channel->Stop();
    const engine::AudioClip* clip = sfxCollection ? sfxCollection->GetClip(sfxType) : nullptr;
    if (clip == nullptr) {
        engine::Debug::LogError("AudioClip is Null!!!");
        return;
    }
    channel->clip = clip;
    // The duck lasts as long as the clip's single run, even for a looping cue. With music switched
    // off there is nothing to lower.
    if (SaveLoad::gameData.playMusic) StartRoutine(Duck(clip->Length()));
    channel->Play();
    channel->loop = loop;
}

void AudioManager::StopSFXLoop() {
    if (sfx) sfx->loop = false;
    if (sfx2) sfx2->loop = false;
}

void AudioManager::PlayWalkSFX(bool _play) {
    if (!SaveLoad::gameData.playSfx || !sfxWalk) return;
    if (_play)
        sfxWalk->Play();
    else
        sfxWalk->Stop();
}

void AudioManager::MusicPlay() { StartMusic(true); }
void AudioManager::PlayNextTrack() { StartMusic(false); }

void AudioManager::StartMusic(bool fromFirstTrack) {
    // For a scheduled call this return also ends the chain: no track starts, so nothing schedules
    // another.
    if (!SaveLoad::gameData.playMusic) return;
    // A leftover fade or duck would fight the new fade over the volume, and a leftover scheduled
    // call would start a second chain of tracks.
    StopAllRoutines();
    if (fromFirstTrack) currentTrackNumber = 0;
    StartRoutine(FadeIn());
}

void AudioManager::MusicStop() { StartRoutine(FadeOut()); }

void AudioManager::UpdateMusic() {
    if (SaveLoad::gameData.playMusic)
        MusicPlay();
    else
        MusicStop();
}

void AudioManager::PauseMusic() {
    if (music) music->Pause();
}

void AudioManager::MusicLevel(float level) {
    // A level of 0.5 gives 0.25, the same volume that fades and ducks return to.
    if (music) music->volume = level * 0.5f;
}

const std::vector<AudioManager::Track>& AudioManager::CurrentTracks() const {
    const GameManager* game = GameManager::instance.Get();
    return game && game->inBase ? baseTracks : planetTracks;
}

void AudioManager::PlayTrack() {
    const std::vector<Track>& tracks = CurrentTracks();
    if (tracks.empty() || !music) {
        engine::Debug::LogErrorf("The AudioManager has no music {} to play", tracks.empty() ? "tracks for this place" : "channel");
        return;
    }
    // The list may be shorter than the last place's, when a scheduled call comes after a scene change.
    if (currentTrackNumber < 0 || currentTrackNumber >= int(tracks.size())) currentTrackNumber = 0;
    const Track& next = tracks[size_t(currentTrackNumber)];
    // Moved on before the clip is resolved, so a missing track is not tried again by the next
    // call. With three tracks, index 2 gives (2 + 1) % 3 = 0 and the list starts over.
    currentTrackNumber = (currentTrackNumber + 1) % int(tracks.size());
    const engine::AudioClip* track = next.Get();
    // Returning here schedules nothing, so the music stays on hold until it is started again.
    if (track == nullptr) {
        engine::Debug::LogErrorf("The music track \"{}\" is not among the assets", next.id);
        return;
    }
    music->clip = track;
    music->Play();
    Helpers::OBJExt::PostDelay(*this, track->Length(), [this] { PlayNextTrack(); });
}

engine::Routine AudioManager::Duck(float seconds) {
    while (music && music->volume > kMusicDuckedLevel) {
        music->volume -= kDuckDownStep;
        co_await engine::NextFrame();
    }
    if (!music) co_return;
    // Seven steps of 0.02 take 0.25 to 0.11, below the target, so the level is set exactly.
    music->volume = kMusicDuckedLevel;
    co_await engine::Wait(seconds);
    while (music && music->volume < kMusicFullLevel) {
        music->volume += kDuckUpStep;
        co_await engine::NextFrame();
    }
    // Thirteen steps of 0.01 take 0.125 to 0.255, so the overshoot is cut back here.
    if (music) music->volume = kMusicFullLevel;
}

engine::Routine AudioManager::FadeIn() {
    engine::Debug::Log("MusicFadeIn");
    if (!music) co_return;
    music->volume = 0;
    PlayTrack();
    for (float ramp = 0; ramp < kMusicFullLevel;) {
        if (!music) co_return;
        music->volume = ramp;
        // Scaled by the frame time, unlike the duck: with a fade time of 1 the ramp gains 1.0 per
        // second and reaches 0.25 in a quarter of a second.
        ramp += engine::Time::deltaTime() / musicFadeTime;
        co_await engine::NextFrame();
    }
    if (music) music->volume = kMusicFullLevel;
}

engine::Routine AudioManager::FadeOut() {
    if (!music) co_return;
    // Starting from the current volume avoids a jump; from 0.125 with a fade time of 1 the fade
    // takes an eighth of a second.
    float ramp = music->volume;
    while (ramp > 0) {
        music->volume = ramp;
        ramp -= engine::Time::deltaTime() / musicFadeTime;
        co_await engine::NextFrame();
        if (!music) co_return;
    }
    music->volume = 0;
    music->Stop();
}

}  // namespace Managers
