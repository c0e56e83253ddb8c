#pragma once
// One tab of a tabbed screen: selecting it shows the Window on its object, deselecting hides it.
// The store and robot-picker tabs derive from it.
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "ui/Window.h"

namespace UI {

class Tab : public engine::Behaviour {
public:
    void Awake() override;
    virtual void SelectTab(bool isSelected);

    Window* window() const { return m_window.Get(); }

protected:
    engine::Ref<Window> m_window;
};

}  // namespace UI
