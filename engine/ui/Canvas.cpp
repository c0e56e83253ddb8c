/*
 * Works out which canvases are drawn, in what order and at what scale, by following parent links
 * up and child lists down. Finding the root comes first: scale and size are taken from the topmost
 * canvas, and the draw list keeps only roots. CollectGraphics then flattens one canvas's tree into
 * drawing order, which hit testing reads backwards. Nothing is cached, so a call reflects the
 * hierarchy and screen size of that moment.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/ComponentCast.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The search starts at the parent, so a canvas never finds itself.
const Canvas* CanvasAbove(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
}

float SafeRatio(float pixels, float reference) { return reference > 0 ? pixels / reference : 1.0f; }

void Collect(const GameObject& object, std::vector<Graphic*>& out, bool isTop) {
    if (!object.activeInHierarchy()) return;
    // A disabled nested canvas cuts off its whole subtree; the top canvas's own flag is left to
    // the caller.
    if (!isTop)
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    // An object's own graphics go in before its children's, so the children cover them.
    for (auto& c : object.components())
        if (auto* g = ComponentCast::To<Graphic>(c.get()); g && g->isActiveAndEnabled()) out.push_back(g);
    for (const Transform* child : object.transform().children()) Collect(child->gameObject(), out, false);
}

}  // namespace

bool Canvas::isRootCanvas() const { return CanvasAbove(gameObject()) == nullptr; }

const Canvas& Canvas::rootCanvas() const {
    const Canvas* top = this;
    while (const Canvas* above = CanvasAbove(top->gameObject())) top = above;
    return *top;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = rootCanvas();
    if (&root != this) return root.ScaleFactor();
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    const Vector2 screen = ScreenSize(gameObject().world());
    const float logWidth = std::log2(SafeRatio(screen.x, referenceResolution.x));
    const float logHeight = std::log2(SafeRatio(screen.y, referenceResolution.y));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes doubling one side and halving the other cancel out at 0.5. A 3840
    // x 1080 screen against 1920 x 1080 has logs 1 and 0: match 0 gives scale 2, match 1 gives 1,
    // and 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::CanvasSize() const { return ScreenSize(gameObject().world()) / ScaleFactor(); }

Vector2 Canvas::ScreenSize(const World& world) {
    const InputSystem* input = InputSystem::Find(world);
    if (!input) return {1920, 1080};
    // The floor of one pixel keeps a zero size away from the logarithm in ScaleFactor.
    return {float(std::max(1, input->state().screenWidth)), float(std::max(1, input->state().screenHeight))};
}

bool Canvas::IsDrawn() const {
    if (!isActiveAndEnabled()) return false;
    for (const Canvas* c = CanvasAbove(gameObject()); c; c = CanvasAbove(c->gameObject()))
        if (!c->enabled()) return false;
    return true;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(const World& world) {
    std::vector<Canvas*> roots;
    RootCanvasesInDrawOrder(world, roots);
    return roots;
}

void Canvas::RootCanvasesInDrawOrder(const World& world, std::vector<Canvas*>& out) {
    world.FindObjectsOfType(out);
    std::erase_if(out, [](const Canvas* c) { return !c->isActiveAndEnabled() || !c->isRootCanvas(); });
    // An insertion sort: stable, and unlike std::stable_sort it never allocates (a frame has
    // a handful of root canvases).
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j) std::swap(out[j - 1], out[j]);
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const { Collect(gameObject(), out, true); }

MARVOLT_COMPONENT(Canvas)

}  // namespace engine
