#pragma once
// Keeps the level 2 box fixed until every handle among its children is gripped; then it may
// move (only its turn about x stays locked) and the handles show their close reach.
#include <vector>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace Gameplay {

class GrippableHandle;

class DontMoveUntilAllPlayerGripped : public engine::Behaviour {
public:
    std::vector<engine::Ref<GrippableHandle>> MyHandles;

    void Start() override;
    void Update() override;
    bool AllGripped() const;

private:
    void Lock(bool movable);
};

}  // namespace Gameplay
