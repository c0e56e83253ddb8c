#pragma once
// An asset database of clips made in the test, current while the fixture lives.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/data/AssetDatabase.h"

namespace audio_test {

struct ClipLibrary {
    engine::AssetDatabase assets;

    ClipLibrary() { engine::AssetDatabase::SetCurrent(&assets); }
    ~ClipLibrary() { engine::AssetDatabase::SetCurrent(nullptr); }

    const engine::AudioClip* Add(const std::string& id, float length) {
        auto clip = std::make_unique<engine::AudioClip>();
        clip->id = id;
        clip->length = length;
        return assets.Add(std::move(clip));
    }
};

}  // namespace audio_test
