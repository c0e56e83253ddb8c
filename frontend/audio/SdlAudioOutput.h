#pragma once
// Plays the world's voices through the sound device: SDL calls back on its own thread for the
// next block of samples, and this class mixes every voice playing into it with its volume (a
// looping voice wraps round). The main thread tells it which voices start and end and their
// volumes (AudioMixer, once a frame); those calls lock the device for the moment they take, so
// the two threads never see a half-changed voice list.
//
// Generated cues are rendered by ToneSynth, recordings read from their .wav file under the
// asset folder; each clip is turned into samples once. Without a sound device (a server, CI)
// it logs one line and stays silent.
#include <SDL2/SDL_audio.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioVoice.h"

namespace frontend {

class SdlAudioOutput : public engine::AudioOutput {
public:
    static constexpr int kSampleRate = 44100;

    // Without openDevice (tests) the voices are kept and mixed only when Mix is called.
    explicit SdlAudioOutput(std::filesystem::path assetsFolder, bool openDevice = true);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool open() const { return device_ != 0; }

    void VoiceStarted(const engine::AudioVoice& voice) override;
    void VoiceEnded(uint64_t voiceId) override;
    void Present(const std::vector<engine::AudioVoice>& voices) override;

    // Mixes `count` mono samples of every voice into `out` (the device thread calls this; tests
    // call it directly).
    void Mix(int16_t* out, int count);

private:
    using Samples = std::shared_ptr<const std::vector<int16_t>>;
    struct Playing {
        Samples samples;
        double position = 0;  // in samples, fractional when the pitch is not 1
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    static void Callback(void* self, Uint8* stream, int bytes);
    Samples SamplesOf(const engine::AudioClip& clip);
    Samples LoadWav(const std::filesystem::path& file) const;
    void Lock() const;
    void Unlock() const;

    std::filesystem::path assets_;
    SDL_AudioDeviceID device_ = 0;
    std::map<const engine::AudioClip*, Samples> clips_;
    std::map<uint64_t, Playing> playing_;
    std::vector<int32_t> accumulator_;
};

}  // namespace frontend
