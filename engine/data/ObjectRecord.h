#pragma once
// The part of an object's entry in a scene or prefab file that is not components or children:
// {"name","tag","active","layer","transform":{"position","rotation","scale"}}, with the rotation
// as Euler angles in degrees. Missing keys keep these defaults (or, for a prefab instance, the
// prefab's values).
#include <string>

#include "engine/data/Reflect.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

struct ObjectRecord {
    struct TransformPart {
        Vector3 position;
        Vector3 rotation;  // Euler angles, degrees
        Vector3 scale{1, 1, 1};
        MARVOLT_FIELDS(TransformPart, position, rotation, scale)
    };

    std::string name = "GameObject";
    std::string tag = "Untagged";
    bool active = true;
    int layer = 0;
    TransformPart transform;

    MARVOLT_FIELDS(ObjectRecord, name, tag, active, layer, transform)

    static ObjectRecord Of(const GameObject& object);
    // Sets the object's values; the rotation only if withRotation (a prefab instance that does
    // not give one keeps the prefab's exact rotation rather than one through Euler angles).
    void ApplyTo(GameObject& object, bool withRotation) const;
};

}  // namespace engine
