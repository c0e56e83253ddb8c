/*
 * Paints the sky gradient and the sun's glow as a screen-filling grid of triangles whose corners
 * the vertex shader makes itself, without a vertex buffer. The camera's rotation and field of view
 * become a basis from which each corner gets its view direction and so its colour. Draw relies on
 * the solid shapes' depth being in the buffer already. It sets depth writing and comparison back
 * afterwards, but leaves blending and face culling off.
 */
#include "frontend/render/SkyRenderer.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Transform.h"

namespace frontend {
namespace {

// A grid of cells over the screen, made from the vertex number alone; the sky's colour is worked
// out at the grid's corners (llvmpipe's cost is in the pixels) and blends smoothly between them.
constexpr int kColumns = 8, kRows = 32;

// Vertex 50 is cell 8, corner 2: column 0, row 1, offset (1,1), so it lands at (-0.75, -0.875).
// The square root packs the gradient near the horizon: a direction with y 0.25 is already halfway
// to the zenith colour.
const char* kVertexShader = R"(#version 330 core
uniform vec3 uForward, uRight, uUp, uToSun;
uniform vec3 uZenith, uHorizon, uSunColor;
uniform vec2 uHalfExtent;
uniform ivec2 uCells;
out vec3 vColor;
void main() {
    int cell = gl_VertexID / 6, corner = gl_VertexID % 6;
    // Two triangles per cell, counter-clockwise: (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1).
    vec2 offset = vec2(corner == 1 || corner == 2 || corner == 4 ? 1.0 : 0.0, corner == 2 || corner == 4 || corner == 5 ? 1.0 : 0.0);
    vec2 screen = (vec2(cell % uCells.x, cell / uCells.x) + offset) / vec2(uCells) * 2.0 - 1.0;
    vec3 d = normalize(uForward + screen.x * uHalfExtent.x * uRight + screen.y * uHalfExtent.y * uUp);
    vec3 sky = mix(uHorizon, uZenith, sqrt(clamp(d.y, 0.0, 1.0)));
    float toSun = max(dot(d, uToSun), 0.0);
    vColor = sky + uSunColor * (0.2 * pow(toSun, 10.0) + 0.35 * pow(toSun, 60.0));
    gl_Position = vec4(screen, 1.0, 1.0);  // on the far plane: only where nothing was drawn
})";

const char* kFragmentShader = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); })";

}  // namespace

SkyRenderer::SkyRenderer() : shader_("sky", kVertexShader, kFragmentShader) { glGenVertexArrays(1, &emptyVertexArray_); }

SkyRenderer::~SkyRenderer() { glDeleteVertexArrays(1, &emptyVertexArray_); }

void SkyRenderer::Draw(const engine::Camera& camera, const engine::Atmosphere& atmosphere, engine::Vector3 toSun) {
    if (camera.orthographic || !shader_.valid()) return;
    const engine::Quaternion rotation = camera.transform().rotation();
    const engine::Vector3 forward = rotation * engine::Vector3::forward, right = rotation * engine::Vector3::right,
                          up = rotation * engine::Vector3::up;
    // Half the view's height at distance 1: a 90 degree field gives 1. Multiplied by the aspect it
    // gives half the width.
    const float halfHeight = std::tan(camera.fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    shader_.Use();
    shader_.Set("uForward", forward.x, forward.y, forward.z);
    shader_.Set("uRight", right.x, right.y, right.z);
    shader_.Set("uUp", up.x, up.y, up.z);
    shader_.Set("uToSun", toSun.x, toSun.y, toSun.z);
    const engine::Color z = atmosphere.zenithColor, h = atmosphere.horizonColor, s = atmosphere.sunColor;
    shader_.Set("uZenith", z.r, z.g, z.b);
    shader_.Set("uHorizon", h.r, h.g, h.b);
    shader_.Set("uSunColor", s.r, s.g, s.b);
    glUniform2f(shader_.Location("uHalfExtent"), halfHeight * camera.aspect, halfHeight);
    glUniform2i(shader_.Location("uCells"), kColumns, kRows);
    glEnable(GL_DEPTH_TEST);
    // The grid's depth is exactly 1, the usual cleared value, so GL_LESS would reject it even
    // where nothing was drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, kColumns * kRows * 6);
    glBindVertexArray(0);
    // Depth clears obey this mask too, so leaving it off would keep the next frame's clear from
    // working.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace frontend
