#include "frontend/render/SkyRenderer.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Transform.h"

namespace frontend {
namespace {

const char* kVertexShader = R"(#version 330 core
out vec2 vScreen;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vScreen = corner;
    gl_Position = vec4(corner, 1.0, 1.0);  // on the far plane: only where nothing was drawn
})";

const char* kFragmentShader = R"(#version 330 core
in vec2 vScreen;
uniform vec3 uForward, uRight, uUp, uToSun;
uniform vec3 uZenith, uHorizon, uSunColor;
uniform vec2 uHalfExtent;
out vec4 fragColor;
void main() {
    vec3 d = normalize(uForward + vScreen.x * uHalfExtent.x * uRight + vScreen.y * uHalfExtent.y * uUp);
    vec3 sky = mix(uHorizon, uZenith, sqrt(clamp(d.y, 0.0, 1.0)));
    float toSun = max(dot(d, uToSun), 0.0);
    sky += uSunColor * (0.18 * pow(toSun, 12.0) + 0.9 * smoothstep(0.9990, 0.9995, toSun));
    fragColor = vec4(sky, 1.0);
})";

}  // namespace

SkyRenderer::SkyRenderer() : shader_("sky", kVertexShader, kFragmentShader) { glGenVertexArrays(1, &emptyVertexArray_); }

SkyRenderer::~SkyRenderer() { glDeleteVertexArrays(1, &emptyVertexArray_); }

void SkyRenderer::Draw(const engine::Camera& camera, const engine::Atmosphere& atmosphere, engine::Vector3 toSun) {
    if (camera.orthographic || !shader_.valid()) return;
    const engine::Quaternion rotation = camera.transform().rotation();
    const engine::Vector3 forward = rotation * engine::Vector3::forward, right = rotation * engine::Vector3::right,
                          up = rotation * engine::Vector3::up;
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
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace frontend
