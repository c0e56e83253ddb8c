#pragma once
// Fades and gates a whole subtree of UI at once (a window's show and hide).
//
// The effect on an object combines every group from it up to the root: alphas multiply,
// interactable and blocksRaycasts hold only if every group allows them. A group with
// ignoreParentGroups ends the walk: the groups above it do not count.
//   alpha           - multiplies the drawn alpha of every graphic below;
//   interactable    - false makes every control below non-interactable (drawn as disabled);
//   blocksRaycasts  - false makes the pointer pass through every graphic below.
#include "engine/data/Reflect.h"
#include "engine/runtime/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    MARVOLT_FIELDS(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);
};

}  // namespace engine
