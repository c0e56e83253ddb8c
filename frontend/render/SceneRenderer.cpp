#include "frontend/render/SceneRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Renderable.h"

namespace frontend {
namespace {

// Everything is worked out per vertex: llvmpipe's cost is in the pixels, and the low-poly
// shapes' facets are flat anyway. uStyle: 0 plain; 1 terrain, its hills shading from the colour
// given towards a deeper rust; 2 disc, see-through at its rim. uDoubleSided: the shape is seen
// from inside or below too, and a side turned from the eye is lit as the side facing it.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uToLight, uSunColor, uSkyLight, uGroundLight;
uniform vec3 uEye, uFogColor;
uniform vec2 uFog;
uniform int uStyle;
uniform bool uDoubleSided;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 n = normalize(aNormalMatrix * aNormal);
    if (uDoubleSided && dot(n, uEye - world.xyz) < 0.0) n = -n;
    float diffuse = max(dot(n, uToLight), 0.0);
    vec3 ambient = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5);
    vec3 base = aColor.rgb;
    float alpha = aColor.a;
    if (uStyle == 1) base = mix(base, base * vec3(0.80, 0.58, 0.50), smoothstep(0.02, 0.6, aPosition.y));
    if (uStyle == 2) alpha *= 1.0 - smoothstep(0.2, 0.5, length(aPosition.xz));
    vec3 lit = base * (ambient + 0.75 * diffuse * uSunColor);
    float fog = uFog.y > uFog.x ? clamp((distance(world.xyz, uEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
    vColor = vec4(mix(lit, uFogColor, fog), alpha);
    gl_Position = uViewProjection * world;
})";

const char* kFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; })";

engine::Vector3 Rgb(engine::Color c) { return {c.r, c.g, c.b}; }

// Shapes seen from inside or from below as well as from above: the flat ones, the dome (a
// room under it) and the terrain.
bool DoubleSided(engine::PrimitiveKind kind) {
    using K = engine::PrimitiveKind;
    return kind == K::Plane || kind == K::Disc || kind == K::Dome || kind == K::Terrain;
}

bool LiesFlat(engine::PrimitiveKind kind) { return kind == engine::PrimitiveKind::Plane || kind == engine::PrimitiveKind::Disc; }

int StyleOf(engine::PrimitiveKind kind) {
    if (kind == engine::PrimitiveKind::Terrain) return 1;
    if (kind == engine::PrimitiveKind::Disc) return 2;
    return 0;
}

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

SceneRenderer::SceneRenderer() : shader_("lit shapes", kVertexShader, kFragmentShader) {
    glGenBuffers(1, &instanceBuffer_);
}

SceneRenderer::~SceneRenderer() { glDeleteBuffers(1, &instanceBuffer_); }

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

void SceneRenderer::Draw(engine::World& world, engine::Camera& camera, int width, int height, bool clearColour) {
    camera.aspect = height > 0 ? float(width) / float(height) : 1.0f;
    if (clearColour) {
        ClearOnly(camera.backgroundColor);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    drawnObjects_ = 0;
    if (!shader_.valid()) return;
    const engine::Atmosphere* atmosphere = engine::Atmosphere::Of(world);
    const engine::Vector3 toLight = atmosphere ? -(atmosphere->transform().rotation() * engine::Vector3::forward).Normalized()
                                               : engine::Vector3(-0.35f, 0.85f, -0.4f).Normalized();
    const engine::Transform& eye = camera.transform();
    shader_.Use();
    const Matrix4 projection = ProjectionOf(camera);
    const Matrix4 viewProjection = projection * Matrix4::View(eye.position(), eye.rotation());
    shader_.Set("uViewProjection", viewProjection);
    SetLight(atmosphere, toLight, eye.position());
    Gather(world, viewProjection, projection.at(1, 1) * float(height) * 0.5f);
    Upload();
    DrawGathered(false);
    if (atmosphere && clearColour) {
        sky_.Draw(camera, *atmosphere, toLight);
        shader_.Use();
    }
    DrawGathered(true);
    glBindVertexArray(0);
}

void SceneRenderer::SetLight(const engine::Atmosphere* atmosphere, engine::Vector3 toLight, engine::Vector3 eye) {
    const auto set = [this](const char* name, engine::Vector3 v) { shader_.Set(name, v.x, v.y, v.z); };
    set("uToLight", toLight);
    set("uEye", eye);
    if (!atmosphere) {
        set("uSunColor", engine::Vector3::one);
        set("uSkyLight", {0.42f, 0.46f, 0.55f});
        set("uGroundLight", {0.28f, 0.26f, 0.24f});
        glUniform2f(shader_.Location("uFog"), 0, 0);
        return;
    }
    set("uSunColor", Rgb(atmosphere->sunColor));
    // The light from the sky is the sky's own colour, dimmer than the sun.
    set("uSkyLight", (Rgb(atmosphere->zenithColor) + Rgb(atmosphere->horizonColor)) * 0.36f);
    set("uGroundLight", Rgb(atmosphere->groundColor));
    set("uFogColor", Rgb(atmosphere->horizonColor));
    glUniform2f(shader_.Location("uFog"), atmosphere->fogStart, atmosphere->fogEnd);
}

int SceneRenderer::SegmentsFor(float pixelRadius) {
    // The fewest segments whose facets stray less than about a pixel from the true outline
    // (a segment's chord misses the circle by radius x (1 - cos(pi / segments))).
    if (pixelRadius <= 10) return PrimitiveGeometry::kFewestSegments;
    if (pixelRadius <= 24) return 12;
    return PrimitiveGeometry::kMostSegments;
}

bool SceneRenderer::InView(const Matrix4& m, engine::Vector3 c, float radius) {
    // Each plane is the last row of the matrix plus or minus one of the others.
    for (int row = 0; row < 3; ++row)
        for (float sign : {1.0f, -1.0f}) {
            float plane[4];
            for (int k = 0; k < 4; ++k) plane[k] = m.at(3, k) + sign * m.at(row, k);
            const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            if (length <= 0) continue;
            if ((plane[0] * c.x + plane[1] * c.y + plane[2] * c.z + plane[3]) / length < -radius) return false;
        }
    return true;
}

void SceneRenderer::Gather(const engine::World& world, const Matrix4& viewProjection, float pixelsPerUnit) {
    gathered_.clear();
    unsorted_.clear();
    for (engine::Renderable* r : engine::Renderable::All()) {
        const engine::GameObject& object = r->gameObject();
        if (&object.world() != &world || !object.activeInHierarchy()) continue;
        const engine::Transform& t = r->transform();
        engine::Vector3 size = engine::Vector3::Scale(t.lossyScale(), r->size);
        const bool plane = LiesFlat(r->kind);
        const engine::Vector3 centre = t.TransformPoint(r->center);
        const engine::Vector3 extent{size.x, plane ? 0 : size.y, size.z};
        if (!InView(viewProjection, centre, extent.Magnitude() * 0.5f)) continue;
        // Clip-space w is the view depth (1 throughout an orthographic view); clip z grows
        // with the distance in both kinds of view.
        const auto row = [&](int i) {
            return viewProjection.at(i, 0) * centre.x + viewProjection.at(i, 1) * centre.y + viewProjection.at(i, 2) * centre.z +
                   viewProjection.at(i, 3);
        };
        const float w = row(3);
        const float pixelRadius = w > 1e-3f ? std::max(std::fabs(size.x), std::fabs(size.z)) * 0.5f * pixelsPerUnit / w : 1e9f;
        const int key = MeshLibrary::KeyOf(r->kind, size.x != 0 ? size.y / size.x : 2.0f, SegmentsFor(pixelRadius), r->seed);
        if (plane) size.y = 1;
        const engine::Quaternion rotation = t.rotation();
        MeshInstance instance{};
        const Matrix4 model = Matrix4::TRS(centre, rotation, size);
        std::copy(model.m.begin(), model.m.end(), instance.model);
        NormalMatrix(rotation, size, instance.normal);
        instance.color[0] = r->color.r;
        instance.color[1] = r->color.g;
        instance.color[2] = r->color.b;
        instance.color[3] = r->color.a;
        const bool seeThrough = r->color.a < 1 || r->kind == engine::PrimitiveKind::Disc;
        gathered_.push_back({key, row(2), std::uint32_t(unsorted_.size()), seeThrough});
        unsorted_.push_back(instance);
    }
    // Solid shapes first, by mesh and nearest first; then the see-through ones farthest first,
    // so that each blends over what lies behind it. The slot breaks ties, so the order is the
    // same every frame (std::sort never allocates, where std::stable_sort takes a buffer).
    std::sort(gathered_.begin(), gathered_.end(), [](const Gathered& a, const Gathered& b) {
        if (a.seeThrough != b.seeThrough) return b.seeThrough;
        if (a.seeThrough && a.depth != b.depth) return a.depth > b.depth;
        if (a.key != b.key) return a.key < b.key;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.slot < b.slot;
    });
    instances_.clear();
    for (const Gathered& g : gathered_) instances_.push_back(unsorted_[g.slot]);
}

void SceneRenderer::Upload() {
    const size_t bytes = instances_.size() * sizeof(MeshInstance);
    const bool unchanged = instances_.size() == uploaded_.size() && (bytes == 0 || std::memcmp(instances_.data(), uploaded_.data(), bytes) == 0);
    if (unchanged || instances_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), instances_.data(), GL_STREAM_DRAW);
    ++instanceUploads_;
    std::swap(instances_, uploaded_);  // instances_ is filled afresh next frame
}

void SceneRenderer::DrawGathered(bool seeThrough) {
    drawnObjects_ = int(gathered_.size());
    // The solid shapes come first in gathered_, then the see-through ones.
    const auto firstSeeThrough = std::find_if(gathered_.begin(), gathered_.end(), [](const Gathered& g) { return g.seeThrough; });
    const size_t from = seeThrough ? size_t(firstSeeThrough - gathered_.begin()) : 0;
    const size_t to = seeThrough ? gathered_.size() : size_t(firstSeeThrough - gathered_.begin());
    if (from == to) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    if (seeThrough) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);  // what lies behind a see-through shape still shows
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    for (size_t first = from; first < to;) {
        const int key = gathered_[first].key;
        size_t end = first;
        while (end < to && gathered_[end].key == key) ++end;
        const engine::PrimitiveKind kind = MeshLibrary::KindOf(key);
        if (DoubleSided(kind)) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        shader_.Set("uStyle", StyleOf(kind));
        shader_.Set("uDoubleSided", DoubleSided(kind) ? 1 : 0);
        meshes_.Get(key).DrawInstances(instanceBuffer_, first, end - first);
        first = end;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace frontend
