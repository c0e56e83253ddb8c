/*
 * Reduces the freely set fillAmount to a drawable fraction.
 */
#include "engine/ui/Image.h"

#include "engine/data/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// NaN is tested first because std::clamp would not bring it into range.
float Image::DrawnFill() const { return std::isnan(fillAmount) ? 0.0f : std::clamp(fillAmount, 0.0f, 1.0f); }

MARVOLT_COMPONENT(Image)

}  // namespace engine
