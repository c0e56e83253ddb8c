/*
 * Works out how long a clip lasts: a finite, positive authored length wins, otherwise the usable
 * tone durations are summed.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/data/AssetRegistry.h"

namespace engine {

float AudioClip::Length() const {
    if (std::isfinite(length) && length > 0) return length;
    float total = 0;
    for (const ToneSegment& t : tones)
        if (std::isfinite(t.duration) && t.duration > 0) total += t.duration;
    return total;
}

MARVOLT_ASSET(AudioClip)

}  // namespace engine
