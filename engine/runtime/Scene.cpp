/*
 * Collects the roots by scanning the whole owned list on each call; nothing is cached.
 */
#include "engine/runtime/Scene.h"

#include "engine/runtime/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

}  // namespace engine
