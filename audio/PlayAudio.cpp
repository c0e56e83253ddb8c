/*
 * Plays the assigned audio source on request; without one, Play does nothing.
 */
#include "audio/PlayAudio.h"

#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(Managers::PlayAudio)
MARVOLT_METHODS(Managers::PlayAudio, Play)

namespace Managers {

void PlayAudio::Play() {
    if (ass) ass->Play();
}

}  // namespace Managers
