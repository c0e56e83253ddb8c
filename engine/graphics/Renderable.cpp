#include "engine/graphics/Renderable.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"

namespace engine {
namespace {

// Never freed: a world torn down during static destruction still finds the list there.
std::vector<Renderable*>& Listed() {
    static auto* renderables = new std::vector<Renderable*>();
    return *renderables;
}

}  // namespace

Renderable::~Renderable() { Unlist(); }

const std::vector<Renderable*>& Renderable::All() { return Listed(); }

void Renderable::OnAttached() { Listed().push_back(this); }

void Renderable::OnDetached() { Unlist(); }

void Renderable::Unlist() {
    auto& all = Listed();
    // Order does not matter (the renderer sorts what it draws), so the last one fills the gap.
    if (auto it = std::find(all.begin(), all.end(), this); it != all.end()) {
        *it = all.back();
        all.pop_back();
    }
}

}  // namespace engine

MARVOLT_COMPONENT(engine::Renderable)
