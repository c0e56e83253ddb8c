#pragma once
// A canvas: the root of a tree of UI objects drawn over the 3D view.
//
// Root canvases (those without a canvas above them) fill the screen and draw in ascending
// sortingOrder; canvases with the same order draw in scene order (objects of the loaded scene,
// then those kept across loads). Inside a canvas, objects draw depth first in sibling order,
// so a later sibling covers an earlier one. A nested canvas draws in its place in the tree
// (its sortingOrder is not used) and hides its subtree when disabled.
//
// Scaling: with ScaleWithScreenSize (the default) one canvas unit is screen / reference pixels,
// blending the width and height ratios logarithmically by matchWidthOrHeight (0 = width,
// 1 = height), so that a layout authored at 1920 x 1080 keeps its proportions on any screen.
// With ConstantPixelSize a canvas unit is scaleFactor pixels.
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Behaviour.h"

namespace engine {

class Graphic;
class World;

class Canvas : public Behaviour {
public:
    // Every mode draws as a screen overlay: the game's canvases are all overlays.
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // ConstantPixelSize only
    MARVOLT_FIELDS(Canvas, renderMode, sortingOrder, scaleMode, referenceResolution, matchWidthOrHeight, scaleFactor)

    bool isRootCanvas() const;
    const Canvas& rootCanvas() const;
    // Screen pixels per canvas unit (a nested canvas uses its root's).
    float ScaleFactor() const;
    // The root canvas's size in canvas units.
    Vector2 CanvasSize() const;
    // Active, enabled, and no canvas above it disabled.
    bool IsDrawn() const;

    // The screen size in pixels as the world's input last reported it (1920 x 1080 for a world
    // without input), never below one pixel.
    static Vector2 ScreenSize(const World& world);

    // The root canvases that are drawn, bottom first.
    static std::vector<Canvas*> RootCanvasesInDrawOrder(const World& world);
    // The same into a list the caller keeps, allocating nothing once it has grown (the renderer
    // asks every frame).
    static void RootCanvasesInDrawOrder(const World& world, std::vector<Canvas*>& out);
    // The enabled graphics of this canvas's subtree that are drawn, bottom first.
    void CollectGraphics(std::vector<Graphic*>& out) const;
};

}  // namespace engine
