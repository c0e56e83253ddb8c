#pragma once
// Turns the Western digits of the text label on its object into Arabic-Indic digits, once, at
// its first frame (a label authored with a number that never changes).
#include "engine/runtime/Behaviour.h"

namespace Localization {

class NumberLocalizer : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace Localization
