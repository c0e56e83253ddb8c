#pragma once
// The shared services that windows and dialogues talk to, for the tests of the game's screens:
// a text table (the resource folder is a temporary one with the entries given) with its
// LocalizationManager, and the AudioManager with its four channels and a cue collection whose
// every clip is a short generated tone named after its cue ("click", "missionComplete", ...).
// Everything lives in the given world; the asset database is current and the data folder a
// temporary one while the rig lives.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioCollection.h"
#include "audio/AudioManager.h"
#include "core/SaveLoad.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Json.h"
#include "engine/runtime/World.h"
#include "localization/LocalizationManager.h"
#include "support/ProcessRig.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace testing_support {

class TextAndSoundRig {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    static constexpr float kCueSeconds = 0.3f;

    TextAndSoundRig(engine::World& world, const Entries& texts) : world_(world) {
        Managers::SaveLoad::gameData = {};
        process.AtExit([] { Managers::SaveLoad::gameData = {}; });
        WriteTable(texts);
        process.UseResourcesFolder(folder_.Path());
        process.UseAssets(assets);
        texts_ = world.CreateGameObject("Localization")->AddComponent<Managers::LocalizationManager>();
        MakeCues();
        MakeAudioManager();
    }
    TextAndSoundRig(const TextAndSoundRig&) = delete;
    TextAndSoundRig& operator=(const TextAndSoundRig&) = delete;

    Managers::LocalizationManager& texts() { return *texts_; }
    Managers::AudioManager& audio() { return *audio_; }
    // The clip id on a cue channel (the cue's field name), or "" for none.
    std::string CueOn(engine::AudioSource* channel) const { return channel && channel->clip ? channel->clip.id : ""; }
    std::string MainCue() const { return audio_->sfx ? CueOn(audio_->sfx.Get()) : ""; }
    std::string SecondCue() const { return audio_->sfx2 ? CueOn(audio_->sfx2.Get()) : ""; }

    ProcessRig process;
    engine::AssetDatabase assets;

private:
    void WriteTable(const Entries& entries) {
        engine::Json result = engine::Json::array();
        for (const auto& [key, value] : entries) result.push_back({{"key", key}, {"value", value}});
        WriteText(folder_ / "LocalizationData" / "Text_Localization_arabic.json", engine::Json{{"Result", result}}.dump());
    }
    void MakeCues() {
        auto collection = std::make_unique<Managers::AudioCollection>();
        collection->id = "TestCues";
        engine::ReflectAccess::Visit(*collection, [&](const char* name, auto& field) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, Managers::AudioCollection::Clip>) {
                auto clip = std::make_unique<engine::AudioClip>();
                clip->id = name;
                engine::ToneSegment tone;
                tone.duration = kCueSeconds;
                clip->tones = {tone};
                field = Managers::AudioCollection::Clip(name);
                assets.Add(std::move(clip));
            }
        });
        assets.Add(std::move(collection));
    }
    void MakeAudioManager() {
        world_.BeginBatch();
        engine::GameObject* o = world_.CreateGameObject("AudioManager");
        audio_ = o->AddComponent<Managers::AudioManager>();
        auto channel = [&](const char* name, bool loop) {
            auto* source = world_.CreateGameObject(name, &o->transform())->AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
            source->loop = loop;
            return source;
        };
        audio_->music = channel("Music", false);
        audio_->sfx = channel("SFX", false);
        audio_->sfx2 = channel("SFX2", false);
        audio_->sfxWalk = channel("SFXWalk", true);
        audio_->sfxCollection = engine::AssetRef<Managers::AudioCollection>("TestCues");
        world_.EndBatch();
    }

    engine::World& world_;
    TempFolder folder_;
    Managers::LocalizationManager* texts_ = nullptr;
    Managers::AudioManager* audio_ = nullptr;
};

}  // namespace testing_support
