#pragma once
// What one write carries along: where object references are written relative to.
namespace engine {

class ObjectScope;

struct WriteContext {
    // The file being written (a scene, a prefab, an object being cloned); null for texts that
    // belong to no file, whose references are paths in the world's loaded scenes.
    const ObjectScope* scope = nullptr;
};

}  // namespace engine
