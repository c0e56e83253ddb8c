#pragma once
// The ears of the scene (usually on the main camera). Its volume scales everything heard. The
// mixer uses the first enabled listener of the world; without one, sounds play at full volume,
// so a scene built in a test needs none.
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"

namespace engine {

class World;

class AudioListener : public Behaviour {
public:
    float volume = 1;
    MARVOLT_FIELDS(AudioListener, volume)

    // The first enabled listener of the world, or null.
    static const AudioListener* Active(const World& world);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
