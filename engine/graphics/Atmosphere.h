#pragma once
// The light and air of a scene, for the 3D view: the sun that lights every Renderable (shining
// along its object's forward axis), the sky drawn behind everything (horizonColor at the
// horizon, zenithColor straight up, with a soft glow around the sun), the ambient light
// (the sky's colours from above, groundColor from below) and the haze that fades shapes into
// the horizon colour from fogStart to fogEnd metres away from the camera (no haze when fogEnd
// is not beyond fogStart). Without one, the renderer uses a plain white sun from above, in
// front and to the left, clears to the camera's background colour and draws no haze.
// The frontend reads it; the headless game ignores it.
//
// Scene files name it "Atmosphere" with the colour fields {"r","g","b","a"} sunColor,
// zenithColor, horizonColor, groundColor and the numbers fogStart, fogEnd.
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/runtime/Behaviour.h"

namespace engine {

class World;

class Atmosphere : public Behaviour {
public:
    Color sunColor{1.0f, 0.96f, 0.9f, 1};
    Color zenithColor{0.30f, 0.42f, 0.62f, 1};
    Color horizonColor{0.62f, 0.68f, 0.76f, 1};
    Color groundColor{0.28f, 0.26f, 0.24f, 1};
    float fogStart = 0;
    float fogEnd = 0;
    MARVOLT_FIELDS(Atmosphere, sunColor, zenithColor, horizonColor, groundColor, fogStart, fogEnd)

    // The first enabled one of the world, or null.
    static Atmosphere* Of(const World& world);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
