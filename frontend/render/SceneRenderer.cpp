#include "frontend/render/SceneRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderable.h"

namespace frontend {
namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
})";

const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uToLight;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uToLight), 0.0);
    vec3 ambient = mix(vec3(0.28, 0.26, 0.24), vec3(0.42, 0.46, 0.55), n.y * 0.5 + 0.5);
    fragColor = vec4(uColor.rgb * (ambient + 0.75 * diffuse), uColor.a);
})";

// The inverse transpose of rotation x scale is rotation x inverse scale.
void NormalMatrix(engine::Quaternion rotation, engine::Vector3 scale, float out[9]) {
    const engine::Vector3 axes[3] = {rotation * engine::Vector3::right, rotation * engine::Vector3::up,
                                     rotation * engine::Vector3::forward};
    const float inverse[3] = {scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0, scale.z != 0 ? 1 / scale.z : 0};
    for (int c = 0; c < 3; ++c) {
        out[c * 3 + 0] = axes[c].x * inverse[c];
        out[c * 3 + 1] = axes[c].y * inverse[c];
        out[c * 3 + 2] = axes[c].z * inverse[c];
    }
}

}  // namespace

SceneRenderer::SceneRenderer() : shader_("lit primitives", kVertexShader, kFragmentShader) {}

void SceneRenderer::ClearOnly(engine::Color background) {
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Matrix4 SceneRenderer::ProjectionOf(const engine::Camera& camera) const {
    const float nearPlane = std::max(camera.nearClipPlane, 0.001f);
    const float farPlane = std::max(camera.farClipPlane, nearPlane + 0.01f);
    if (!camera.orthographic) return Matrix4::Perspective(std::clamp(camera.fieldOfView, 1.0f, 179.0f), camera.aspect, nearPlane, farPlane);
    const float h = std::max(camera.orthographicSize, 0.001f), w = h * camera.aspect;
    Matrix4 p = Matrix4::Orthographic(-w, w, -h, h);
    p.at(2, 2) = 2.0f / (farPlane - nearPlane);  // depth grows along the view direction (+z)
    p.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return p;
}

void SceneRenderer::Draw(engine::World& world, engine::Camera& camera, int width, int height) {
    camera.aspect = height > 0 ? float(width) / float(height) : 1.0f;
    ClearOnly(camera.backgroundColor);
    drawnObjects_ = 0;
    if (!shader_.valid()) return;
    const engine::Transform& eye = camera.transform();
    const Matrix4 viewProjection = ProjectionOf(camera) * Matrix4::View(eye.position(), eye.rotation());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    shader_.Use();
    shader_.Set("uViewProjection", viewProjection);
    const engine::Vector3 toLight = engine::Vector3(-0.35f, 0.85f, -0.4f).Normalized();
    shader_.Set("uToLight", toLight.x, toLight.y, toLight.z);
    for (engine::Renderable* r : world.FindObjectsOfType<engine::Renderable>()) {
        const engine::Transform& t = r->transform();
        const engine::Vector3 size = engine::Vector3::Scale(t.lossyScale(), r->size);
        const engine::Vector3 centre = t.TransformPoint(r->center);
        const float capsuleHeight = size.x != 0 ? size.y / size.x : 2.0f;
        engine::Vector3 meshScale = size;
        if (r->kind == engine::PrimitiveKind::Plane) meshScale.y = 1;
        float normal[9];
        NormalMatrix(t.rotation(), meshScale, normal);
        shader_.Set("uModel", Matrix4::TRS(centre, t.rotation(), meshScale));
        shader_.SetMatrix3("uNormalMatrix", normal);
        shader_.Set("uColor", r->color.r, r->color.g, r->color.b, r->color.a);
        // A flat plane is seen from below too (a floor under a camera that dips beneath it).
        if (r->kind == engine::PrimitiveKind::Plane) glDisable(GL_CULL_FACE);
        meshes_.Get(r->kind, capsuleHeight).Draw();
        if (r->kind == engine::PrimitiveKind::Plane) glEnable(GL_CULL_FACE);
        ++drawnObjects_;
    }
    glBindVertexArray(0);
}

}  // namespace frontend
