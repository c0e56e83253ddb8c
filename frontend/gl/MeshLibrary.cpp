#include "frontend/gl/MeshLibrary.h"

#include <algorithm>
#include <cmath>

namespace frontend {

int MeshLibrary::KeyOf(engine::PrimitiveKind kind, float capsuleHeight) {
    int tenths = 0;
    if (kind == engine::PrimitiveKind::Capsule)
        tenths = int(std::lround(std::clamp(std::isfinite(capsuleHeight) ? capsuleHeight : 2.0f, 1.0f, 20.0f) * 10));
    return tenths * 8 + int(kind);
}

const GpuMesh& MeshLibrary::Get(int key) {
    auto& mesh = meshes_[key];
    if (!mesh) mesh = std::make_unique<GpuMesh>(PrimitiveGeometry::Build(engine::PrimitiveKind(key % 8), float(key / 8) / 10.0f));
    return *mesh;
}

}  // namespace frontend
