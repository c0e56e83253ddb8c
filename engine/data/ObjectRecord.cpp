/*
 * Copies an object's own values into a plain record and back, so that a read can start from a live
 * object and change only the keys it is given.
 */
#include "engine/data/ObjectRecord.h"

#include "engine/runtime/GameObject.h"

namespace engine {

ObjectRecord ObjectRecord::Of(const GameObject& object) {
    ObjectRecord record;
    record.name = object.name;
    record.tag = object.tag;
    record.active = object.activeSelf();
    record.layer = object.layer;
    record.transform.position = object.transform().localPosition();
    const Vector3 euler = object.transform().localRotation().eulerAngles();
    // Adding +0 turns -0 into +0 and leaves other values as they are.
    record.transform.rotation = Vector3(euler.x + 0.0f, euler.y + 0.0f, euler.z + 0.0f);  // -0 reads badly in a file
    record.transform.scale = object.transform().localScale();
    return record;
}

void ObjectRecord::ApplyTo(GameObject& object, bool withRotation) const {
    object.name = name;
    object.tag = tag;
    object.layer = layer;
    Transform& t = object.transform();
    t.SetLocalPosition(transform.position);
    if (withRotation) t.SetLocalRotation(Quaternion::Euler(transform.rotation));
    t.SetLocalScale(transform.scale);
    // Last, so that the object has its name, layer and transform before its active state changes.
    object.SetActive(active);
}

}  // namespace engine
