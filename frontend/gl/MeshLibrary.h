#pragma once
// The GPU meshes of the primitive shapes, made on first use. Capsules come in several heights
// (in diameters, rounded to a tenth) so that their ends stay round however they are sized, and
// round shapes in a few levels of detail (PrimitiveGeometry's segments); rocks and terrains one
// per seed.
#include <map>
#include <memory>
#include <utility>

#include "engine/graphics/PrimitiveKind.h"
#include "frontend/gl/GpuMesh.h"

namespace frontend {

class MeshLibrary {
public:
    // Meshes are told apart by a small key: the kind, the number of segments around (round
    // shapes only) and a variant: for capsules the height in tenths, for rocks and terrain the
    // seed. Keys of one kind sort together.
    static int KeyOf(engine::PrimitiveKind kind, float capsuleHeightInDiameters, int segments, int seed = 0);
    static engine::PrimitiveKind KindOf(int key);
    const GpuMesh& Get(int key);

private:
    std::map<int, std::unique_ptr<GpuMesh>> meshes_;
};

}  // namespace frontend
