#pragma once
// How a game object looks in the 3D view: one shape with a flat colour, lit by the sun of the
// scene's Atmosphere and seen through its haze. The shape fills a box of `size` metres centred on
// the object (before the transform's own scale), standing along y:
//   box, sphere, cylinder, capsule (keeps round ends), cone, dome (a half sphere on its flat
//   side), rock (a lumpy low-poly stone, its outline picked by `seed`)   fill the box;
//   plane    flat on y = 0 across size.x by size.z;
//   disc     the same, round, fading out towards its rim: dark and see-through under an object
//            it is that object's blob shadow, bright it is a glowing pad;
//   terrain  ground across size.x by size.z on y = 0, flat in its middle and rising to hills
//            of up to size.y towards its rim, faceted; `seed` picks the hills.
// A colour whose alpha is below 1 is drawn see-through over the rest. The frontend draws every
// active Renderable; the headless game ignores them.
// Every Renderable in existence is listed (All) from the moment it is attached until it is
// removed, so the renderer walks that list each frame instead of searching the scene (worlds
// live on the main thread).
//
// Scene files name it "Renderable" with the fields kind (a number: 0 box, 1 sphere,
// 2 cylinder, 3 capsule, 4 plane, 5 terrain, 6 dome, 7 rock, 8 cone, 9 disc), color
// {"r","g","b","a"}, size and center {"x","y","z"}, seed (0-255, rocks and terrain) and
// paintSlot (0 none, 1 primary, 2 secondary).
//
// Robot paint: a robot's body is an assembly of Renderables; those with paintSlot 1 take the
// robot's primary (body) colour and those with 2 its secondary (trim) colour. Whoever paints a
// robot sets `color` on every Renderable under the body whose paintSlot matches; the colour
// authored in the body is the robot's default paint.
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
    int seed = 0;                      // which rock or which hills, 0-255
    int paintSlot = 0;                 // 0 none, 1 the robot's primary paint, 2 its secondary

    MARVOLT_FIELDS(Renderable, kind, color, size, center, seed, paintSlot)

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
