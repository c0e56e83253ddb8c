#pragma once
// How a game object looks in the 3D view: one primitive shape with a flat colour, lit by the
// scene's directional light. The shape fills a box of `size` metres centred on the object
// (before the transform's own scale): a box of that size, the sphere, cylinder and capsule
// standing inside it along y (the capsule keeps round ends), the plane flat on y = 0 across
// size.x by size.z. The frontend draws every active Renderable; the headless game ignores them.
// Every Renderable in existence is listed (All) from the moment it is attached until it is
// removed, so the renderer walks that list each frame instead of searching the scene (worlds
// live on the main thread).
//
// Scene files name it "Renderable" with the fields kind (a number: 0 box, 1 sphere, 2 cylinder,
// 3 capsule, 4 plane), color {"r","g","b","a"}, size and center {"x","y","z"}, and paintSlot.
//
// paintSlot marks a part of a robot that takes one of the player's two paint colours: 0 none
// (the part keeps its own colour), 1 the primary, 2 the secondary. The avatar sets `color` of
// the marked parts when it paints the robot.
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/graphics/PrimitiveKind.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"

namespace engine {

class Renderable : public Component {
public:
    PrimitiveKind kind = PrimitiveKind::Box;
    Color color = Color::white;
    Vector3 size = Vector3::one;
    Vector3 center = Vector3::zero;  // offset of the shape from the object's origin, local space
    int paintSlot = 0;

    MARVOLT_FIELDS(Renderable, kind, color, size, center, paintSlot)

    ~Renderable() override;
    // Of every world, active or not, in no particular order.
    static const std::vector<Renderable*>& All();

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    void Unlist();
};

}  // namespace engine
