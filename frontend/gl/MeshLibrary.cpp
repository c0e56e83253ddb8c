#include "frontend/gl/MeshLibrary.h"

#include <algorithm>
#include <cmath>

#include "frontend/gl/PrimitiveGeometry.h"

namespace frontend {
namespace {

constexpr int kKinds = 8;
constexpr int kDetails = 4;  // segments 8, 12, 16 as 0, 1, 2

bool IsRound(engine::PrimitiveKind kind) { return kind != engine::PrimitiveKind::Box && kind != engine::PrimitiveKind::Plane; }

}  // namespace

int MeshLibrary::KeyOf(engine::PrimitiveKind kind, float capsuleHeight, int segments) {
    if (int(kind) < 0 || int(kind) > int(engine::PrimitiveKind::Plane)) kind = engine::PrimitiveKind::Box;  // damaged data
    int tenths = 0;
    if (kind == engine::PrimitiveKind::Capsule)
        tenths = int(std::lround(std::clamp(std::isfinite(capsuleHeight) ? capsuleHeight : 2.0f, 1.0f, 20.0f) * 10));
    const int detail = IsRound(kind) ? std::clamp(segments / 4 - 2, 0, kDetails - 1) : 0;
    return (int(kind) * 256 + tenths) * kDetails + detail;
}

engine::PrimitiveKind MeshLibrary::KindOf(int key) { return engine::PrimitiveKind(key / kDetails / 256 % kKinds); }

const GpuMesh& MeshLibrary::Get(int key) {
    auto& mesh = meshes_[key];
    if (!mesh) {
        const int tenths = key / kDetails % 256, segments = (key % kDetails + 2) * 4;
        mesh = std::make_unique<GpuMesh>(PrimitiveGeometry::Build(KindOf(key), float(tenths) / 10.0f, segments));
    }
    return *mesh;
}

}  // namespace frontend
