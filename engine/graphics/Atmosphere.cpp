#include "engine/graphics/Atmosphere.h"

#include <algorithm>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"

namespace engine {
namespace {

// A scene has one, so the renderer's question each frame is a walk over a list of one.
std::vector<Atmosphere*>& Enabled() {
    static auto* atmospheres = new std::vector<Atmosphere*>();
    return *atmospheres;
}

}  // namespace

Atmosphere* Atmosphere::Of(const World& world) {
    for (Atmosphere* a : Enabled())
        if (&a->gameObject().world() == &world) return a;
    return nullptr;
}

void Atmosphere::OnEnable() { Enabled().push_back(this); }

void Atmosphere::OnDisable() {
    auto& all = Enabled();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine

MARVOLT_COMPONENT(engine::Atmosphere)
