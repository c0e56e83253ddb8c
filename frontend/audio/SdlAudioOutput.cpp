/*
 * Turns clips into 16-bit mono samples and mixes the playing voices into blocks for the sound
 * device. VoiceStarted fetches the samples and adds an entry to the shared voice map, Present
 * refreshes its settings and VoiceEnded removes it. SDL's audio thread reads the same map through
 * Callback and Mix, so the main thread changes it only between Lock and Unlock.
 */
#include "frontend/audio/SdlAudioOutput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ToneSynth.h"
#include "engine/log/Debug.h"
#include "frontend/audio/AlsaComplaints.h"

namespace frontend {

SdlAudioOutput::SdlAudioOutput(std::filesystem::path assetsFolder, bool openDevice) : assets_(std::move(assetsFolder)) {
    if (!openDevice) return;
    // Lives until the constructor returns, so it catches what ALSA says both while the audio
    // system starts and while the device opens.
    AlsaComplaints alsa;
    auto why = [&alsa] {
        const std::string first = alsa.First();
        return first.empty() ? std::string(SDL_GetError()) : std::string(SDL_GetError()) + "; ALSA said: " + first;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogWarningf("Sound: no audio system ({}); the game runs silent", why());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The last argument allows no changes, so SDL converts for the hardware itself and Mix can
    // count on the format asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        engine::Debug::LogWarningf("Sound: no sound device ({}); the game runs silent", why());
        return;
    }
    // SDL opens a device paused; the callbacks begin with this call.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!device_) return;
    // Closing ends the callbacks, so the audio thread no longer uses the members when they are
    // destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Lock() const {
    // Without a device there is no callback thread to keep out.
    if (device_) SDL_LockAudioDevice(device_);
}

void SdlAudioOutput::Unlock() const {
    if (device_) SDL_UnlockAudioDevice(device_);
}

SdlAudioOutput::Samples SdlAudioOutput::LoadWav(const std::filesystem::path& file) const {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
        engine::Debug::LogWarningf("Sound: cannot read {} ({})", file.string(), SDL_GetError());
        // An empty clip stands for an unreadable file: Mix skips it, and SamplesOf caches it, so
        // the file is not tried again.
        return std::make_shared<std::vector<int16_t>>();
    }
    SDL_AudioCVT convert{};
    SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kSampleRate);
    // SDL converts in place and may need len_mult times the original length on the way, so the
    // buffer is made that large beforehand.
    std::vector<Uint8> work(size_t(length) * size_t(std::max(1, convert.len_mult)));
    std::copy(buffer, buffer + length, work.begin());
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = int(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return std::make_shared<std::vector<int16_t>>();
    const int bytes = convert.needed ? convert.len_cvt : int(length);
    auto samples = std::make_shared<std::vector<int16_t>>(size_t(bytes) / 2);
    std::memcpy(samples->data(), work.data(), samples->size() * 2);
    return samples;
}

// The cache is keyed by the clip's address. Mix does not touch it, so it needs no lock.
SdlAudioOutput::Samples SdlAudioOutput::SamplesOf(const engine::AudioClip& clip) {
    if (auto it = clips_.find(&clip); it != clips_.end()) return it->second;
    Samples samples = clip.path.empty() ? std::make_shared<std::vector<int16_t>>(engine::ToneSynth::Render(clip, kSampleRate))
                                        : LoadWav(assets_ / clip.path);
    clips_.emplace(&clip, samples);
    return samples;
}

void SdlAudioOutput::VoiceStarted(const engine::AudioVoice& voice) {
    if (!voice.clip) return;
    // Loading happens before Lock, so reading a file does not hold up the audio thread. The
    // voice's time becomes a sample index: 0.5 seconds starts at 22050.
    Playing playing{SamplesOf(*voice.clip), double(voice.time) * kSampleRate, voice.volume, voice.pitch, voice.loop};
    Lock();
    playing_[voice.id] = std::move(playing);
    Unlock();
}

void SdlAudioOutput::VoiceEnded(uint64_t voiceId) {
    Lock();
    playing_.erase(voiceId);
    Unlock();
}

void SdlAudioOutput::Present(const std::vector<engine::AudioVoice>& voices) {
    Lock();
    for (const engine::AudioVoice& voice : voices)
        if (auto it = playing_.find(voice.id); it != playing_.end()) {
            it->second.volume = voice.volume;
            it->second.pitch = voice.pitch;
            it->second.loop = voice.loop;
        }
    Unlock();
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudioOutput*>(self)->Mix(reinterpret_cast<int16_t*>(stream), bytes / 2);
}

void SdlAudioOutput::Mix(int16_t* out, int count) {
    // The sum is kept in 32 bits and clamped at the end: two voices at 30000 add up to 60000 and
    // come out as 32767, where 16 bits would wrap round.
    accumulator_.assign(size_t(count), 0);
    for (auto& [id, voice] : playing_) {
        const std::vector<int16_t>& samples = *voice.samples;
        if (samples.empty()) continue;
        // The step is how far the voice moves per output sample: at pitch 2 every second sample is
        // used, at 0.5 each is used twice. The lower bound keeps the voice moving.
        const double step = std::clamp(double(voice.pitch), 0.05, 8.0);
        const float volume = std::clamp(voice.volume, 0.0f, 4.0f);
        for (int i = 0; i < count; ++i) {
            if (voice.position >= double(samples.size())) {
                // A finished voice stays in the map, silent, until VoiceEnded removes it.
                if (!voice.loop) break;
                voice.position = std::fmod(voice.position, double(samples.size()));
            }
            accumulator_[size_t(i)] += int32_t(float(samples[size_t(voice.position)]) * volume);
            voice.position += step;
        }
    }
    for (int i = 0; i < count; ++i) out[i] = int16_t(std::clamp<int32_t>(accumulator_[size_t(i)], -32768, 32767));
}

}  // namespace frontend
