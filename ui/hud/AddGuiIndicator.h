#pragma once
// Puts its object on the minimap when it starts (the map keeps it on the rim when it is far).
#include "engine/runtime/Behaviour.h"

namespace Managers {

class AddGuiIndicator : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace Managers
