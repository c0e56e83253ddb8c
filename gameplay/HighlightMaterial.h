#pragma once
// The named float properties of a model's shader, as far as the game reads and writes them: the
// outline highlight of an interactive object sets its fresnel power (1 lit, 4 plain). Scene
// files put it on the outlined model with the property names its shader has:
//   {"type": "HighlightMaterial", "properties": ["Vector1_c28f28dd176145e69dd8b08ee74c5867"]}
// Our renderer has no fresnel term, so a lit value (below the plain 4) brightens the flat colours
// of the Renderables on the object and its children towards white, and the plain value gives
// them back their authored colours.
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/graphics/Renderable.h"

namespace Gameplay {

class HighlightMaterial : public engine::Behaviour {
public:
    // The fresnel power of an unlit outline; anything below it lights the model.
    static constexpr float kPlainValue = 4;
    // How far a lit model's colours move towards white.
    static constexpr float kLitBrightening = 0.35f;

    std::vector<std::string> properties;
    MARVOLT_FIELDS(HighlightMaterial, properties)

    bool HasFloat(std::string_view name) const;
    // Sets a property the shader has (others are ignored) and redraws the highlight.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

private:
    void Repaint(bool lit);

    std::vector<float> values_;
    // The authored colours, kept while the model is lit.
    std::vector<std::pair<engine::Ref<engine::Renderable>, engine::Color>> plainColors_;
};

}  // namespace Gameplay
