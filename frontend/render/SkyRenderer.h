#pragma once
// Draws a scene's sky behind everything: a grid over the whole screen, on the far plane and drawn
// after the solid shapes so that the depth test spares the pixels they cover, taking the colour
// of the sky in each direction (the horizon colour at and below the horizon, blending to the
// zenith colour overhead, with a glow round the sun).
// Perspective views only; an orthographic view keeps the camera's flat background.
#include <GL/glew.h>

#include "engine/camera/Camera.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/math/Vector3.h"
#include "frontend/gl/ShaderProgram.h"

namespace frontend {

class SkyRenderer {
public:
    SkyRenderer();
    ~SkyRenderer();
    SkyRenderer(const SkyRenderer&) = delete;
    SkyRenderer& operator=(const SkyRenderer&) = delete;

    // `toSun`: the unit direction towards the sun.
    void Draw(const engine::Camera& camera, const engine::Atmosphere& atmosphere, engine::Vector3 toSun);

private:
    ShaderProgram shader_;
    GLuint emptyVertexArray_ = 0;  // the core profile draws nothing without one bound
};

}  // namespace frontend
