#include "frontend/gl/MeshLibrary.h"

#include <algorithm>
#include <cmath>

namespace frontend {

const GpuMesh& MeshLibrary::Get(engine::PrimitiveKind kind, float capsuleHeight) {
    int tenths = 0;
    if (kind == engine::PrimitiveKind::Capsule)
        tenths = int(std::lround(std::clamp(std::isfinite(capsuleHeight) ? capsuleHeight : 2.0f, 1.0f, 20.0f) * 10));
    auto key = std::make_pair(int(kind), tenths);
    auto& mesh = meshes_[key];
    if (!mesh) mesh = std::make_unique<GpuMesh>(PrimitiveGeometry::Build(kind, float(tenths) / 10.0f));
    return *mesh;
}

}  // namespace frontend
