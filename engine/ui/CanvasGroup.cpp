/*
 * Combines the settings of the groups that cover an object by following parent links from the
 * object itself.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/ComponentCast.h"
#include "engine/runtime/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        // Walked in place (GetComponents would build a list): the renderer asks for every
        // graphic of every frame.
        for (const auto& component : t->gameObject().components()) {
            const auto* g = ComponentCast::To<const CanvasGroup>(component.get());
            if (!g) continue;
            effect.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            effect.interactable = effect.interactable && g->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && g->blocksRaycasts;
            // Noted here but acted on only after the object's components are done, so the group
            // that sets it still counts: with alpha 0.5 here and 0.5 on the parent, the result is
            // 0.5, not 0.25.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return effect;
}

MARVOLT_COMPONENT(CanvasGroup)

}  // namespace engine
