#pragma once
// Lays a window's made-up cells (answer buttons, analysis options) out in one centred row,
// the first on the right as Arabic reads, each its own width apart plus the gap.
#include <vector>

#include "engine/runtime/GameObject.h"

namespace UI {

class RowLayout {
public:
    static void RightToLeft(const std::vector<engine::GameObject*>& cells, float gap);
};

}  // namespace UI
