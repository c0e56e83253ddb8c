/*
 * Packs everything that tells one primitive mesh from another into an int, and builds each mesh
 * when its key is first asked for. KeyOf, KindOf and Get share one packing, so a change to it must
 * be made in all three.
 */
#include "frontend/gl/MeshLibrary.h"

#include <algorithm>
#include <cmath>

#include "frontend/gl/PrimitiveGeometry.h"

namespace frontend {
namespace {

constexpr int kKinds = 16;
constexpr int kDetails = 4;  // segments 8, 12, 16 as 0, 1, 2

bool IsRound(engine::PrimitiveKind kind) {
    using K = engine::PrimitiveKind;
    return kind != K::Box && kind != K::Plane && kind != K::Terrain && kind != K::Rock;
}

bool HasSeed(engine::PrimitiveKind kind) { return kind == engine::PrimitiveKind::Terrain || kind == engine::PrimitiveKind::Rock; }

}  // namespace

int MeshLibrary::KeyOf(engine::PrimitiveKind kind, float capsuleHeight, int segments, int seed) {
    if (int(kind) < 0 || int(kind) > int(engine::PrimitiveKind::Disc)) kind = engine::PrimitiveKind::Box;  // damaged data
    // Must stay within 0..255 or it would spill into the kind: capsules give 10..200 and seeds are
    // masked. Other kinds keep 0, so a stray height or seed makes no duplicate mesh.
    int variant = 0;
    if (kind == engine::PrimitiveKind::Capsule)
        variant = int(std::lround(std::clamp(std::isfinite(capsuleHeight) ? capsuleHeight : 2.0f, 1.0f, 20.0f) * 10));
    else if (HasSeed(kind))
        variant = seed & 255;
    const int detail = IsRound(kind) ? std::clamp(segments / 4 - 2, 0, kDetails - 1) : 0;
    return (int(kind) * 256 + variant) * kDetails + detail;
}

engine::PrimitiveKind MeshLibrary::KindOf(int key) { return engine::PrimitiveKind(key / kDetails / 256 % kKinds); }

const GpuMesh& MeshLibrary::Get(int key) {
    auto& mesh = meshes_[key];
    if (!mesh) {
        // A capsule of height 2 with 16 segments has variant 20 and detail 2, which unpack here to
        // 2.0 and (2 + 2) * 4 = 16.
        const int variant = key / kDetails % 256, segments = (key % kDetails + 2) * 4;
        mesh = std::make_unique<GpuMesh>(PrimitiveGeometry::Build(KindOf(key), float(variant) / 10.0f, segments, variant));
    }
    return *mesh;
}

}  // namespace frontend
