#pragma once
// Plays one audio source of the scene data, for a button or an animation event to call.
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace Managers {

class PlayAudio : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> ass;
    MARVOLT_FIELDS(PlayAudio, ass)

    void Play();
};

}  // namespace Managers
