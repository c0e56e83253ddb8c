#pragma once
// The GPU meshes of the primitive shapes, made on first use. Capsules come in several heights
// (in diameters, rounded to a tenth) so that their ends stay round however they are sized.
#include <map>
#include <memory>
#include <utility>

#include "engine/graphics/PrimitiveKind.h"
#include "frontend/gl/GpuMesh.h"

namespace frontend {

class MeshLibrary {
public:
    const GpuMesh& Get(engine::PrimitiveKind kind, float capsuleHeightInDiameters = 2.0f);

private:
    std::map<std::pair<int, int>, std::unique_ptr<GpuMesh>> meshes_;
};

}  // namespace frontend
