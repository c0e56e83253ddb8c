#include "audio/AudioManager.h"

#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

MARVOLT_COMPONENT(Managers::AudioManager)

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

void AudioManager::PlaySFX(SFXType sfxType, bool loop) {
    if (!SaveLoad::gameData.playSfx) return;
    engine::AudioSource* channel = (sfxType == SFXType::MissionComplete ? sfx2 : sfx).Get();
    if (channel == nullptr) {
        engine::Debug::LogWarning("The AudioManager has no audio source for this cue's channel");
        return;
    }
    if (channel->clip) channel->Stop();
    const engine::AudioClip* clip = sfxCollection ? sfxCollection->GetClip(sfxType) : nullptr;
    if (clip == nullptr) {
        engine::Debug::LogError("AudioClip is Null!!!");
        return;
    }
    channel->clip = clip;
    if (SaveLoad::gameData.playMusic) StartRoutine(Duck(clip->Length()));
    channel->Play();
    channel->loop = loop;
}

void AudioManager::MusicStop() { StartRoutine(FadeOut()); }

engine::Routine AudioManager::Duck(float seconds) {
    while (music && music->volume > kMusicDuckedLevel) {
        music->volume -= 0.02f;
        co_await engine::NextFrame();
    }
    if (!music) co_return;
    music->volume = kMusicDuckedLevel;
    co_await engine::Wait(seconds);
    while (music && music->volume < kMusicFullLevel) {
        music->volume += 0.01f;
        co_await engine::NextFrame();
    }
    if (music) music->volume = kMusicFullLevel;
}

engine::Routine AudioManager::FadeOut() {
    if (!music) co_return;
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
