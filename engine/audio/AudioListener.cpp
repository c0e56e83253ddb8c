/*
 * Keeps one list of enabled listeners for all worlds and looks up a world's first.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"

namespace engine {
namespace {
std::vector<const AudioListener*> g_enabled;
}  // namespace

const AudioListener* AudioListener::Active(const World& world) {
    // The list is in enabling order, so a listener that is disabled and enabled again goes behind
    // the others.
    for (const AudioListener* l : g_enabled)
        if (&l->gameObject().world() == &world) return l;
    return nullptr;
}

void AudioListener::OnEnable() { g_enabled.push_back(this); }

void AudioListener::OnDisable() { std::erase(g_enabled, this); }

MARVOLT_COMPONENT(AudioListener)

}  // namespace engine
