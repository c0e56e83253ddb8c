/*
 * Keeps shader floats in a list parallel to the property names and shows them as colour changes.
 * SetFloat stores a value, then Repaint saves and brightens the colours or restores them; a
 * non-empty plainColors_ means they are already brightened.
 */
#include "gameplay/HighlightMaterial.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/graphics/Renderable.h"
#include "engine/runtime/GameObject.h"

MARVOLT_COMPONENT(Gameplay::HighlightMaterial)

namespace Gameplay {

bool HighlightMaterial::HasFloat(std::string_view name) const {
    return std::find(properties.begin(), properties.end(), name) != properties.end();
}

float HighlightMaterial::GetFloat(std::string_view name) const {
    const auto at = std::find(properties.begin(), properties.end(), name);
    if (at == properties.end()) return 0;
    const size_t index = size_t(at - properties.begin());
    // A listed property reads as plain until the first SetFloat sizes values_; an unlisted one
    // reads as 0.
    return index < values_.size() ? values_[index] : kPlainValue;
}

void HighlightMaterial::SetFloat(std::string_view name, float value) {
    const auto at = std::find(properties.begin(), properties.end(), name);
    if (at == properties.end()) return;
    values_.resize(properties.size(), kPlainValue);
    values_[size_t(at - properties.begin())] = value;
    Repaint(std::any_of(values_.begin(), values_.end(), [](float v) { return v < kPlainValue; }));
}

void HighlightMaterial::Repaint(bool lit) {
    if (!lit) {
        for (auto& [renderable, color] : plainColors_)
            if (renderable) renderable->color = color;
        plainColors_.clear();
        return;
    }
    // A repeated lit call must stop here, or the brightened colours would be saved as the authored
    // ones.
    if (!plainColors_.empty()) return;
    for (engine::Renderable* part : gameObject().GetComponentsInChildren<engine::Renderable>(true)) {
        plainColors_.emplace_back(part, part->color);
        const engine::Color c = part->color;
        // Each channel covers 35% of its distance to 1: 0.2 becomes 0.2 + 0.8 * 0.35 = 0.48.
        part->color = {c.r + (1 - c.r) * kLitBrightening, c.g + (1 - c.g) * kLitBrightening,
                       c.b + (1 - c.b) * kLitBrightening, c.a};
    }
}

}  // namespace Gameplay
