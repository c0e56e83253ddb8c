#pragma once
// Base of the tabs and popups of the multiplayer window: a panel is shown by activating its
// object and hidden by deactivating it, so its listeners (OnEnable/OnDisable) follow.
#include "engine/math/Vector2.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UI {

class LobbyPanel : public engine::Behaviour {
public:
    virtual void Show(bool show) { gameObject().SetActive(show); }
    bool IsShown() const { return gameObject().activeInHierarchy(); }

    // Lists have no layout of their own: the n-th entry sits n steps from the first place.
    static void PlaceInList(engine::GameObject& entry, int index, engine::Vector2 step) {
        if (auto* rect = entry.GetComponent<engine::RectTransform>())
            rect->anchoredPosition = rect->anchoredPosition + step * static_cast<float>(index);
    }
};

}  // namespace UI
