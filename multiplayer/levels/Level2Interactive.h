#pragma once
// Online level 2: a heavy box with two handles that only two robots together can carry. Each
// robot grips one handle; the first to grip waits, frozen, and tells the partner which handle
// ("OtherTriggerLevel"); when the second grip is done on a client that knows both, it starts
// the carry ("DoAction"): both robots walk on, sideways only, with the box between them.
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "gameplay/Interactive.h"

namespace engine {
class Collider;
class NetworkView;
}  // namespace engine
namespace UI {
class LevelWindow;
}

namespace Gameplay {

class GrippableHandle;
class PlayerManager;

class Level2Interactive : public Interactive {
public:
    engine::Ref<engine::GameObject> box;
    MARVOLT_FIELDS_WITH_BASE(Level2Interactive, Interactive, box)

    // "Player1" once the local robot gripped, "Player2" once the partner's grip was announced.
    std::vector<std::string> trigger;
    engine::Ref<GrippableHandle> myGrip;
    engine::Ref<GrippableHandle> otherGrip;

    void Awake() override;
    void Start() override;

    void SetGrip(GrippableHandle& handle, engine::Collider& other);
    void EnableBubble(bool show) override;
    void OnBubbleClicked();
    void OtherTriggerLevel(const std::string& grip);
    void DoAction();

private:
    void AfterMyGrip();
    void AfterOtherGrip();
    PlayerManager* Mine() const;
    PlayerManager* Other() const;

    engine::Ref<engine::NetworkView> view_;
    engine::Ref<UI::LevelWindow> level2Window_;
    bool carrying_ = false;
};

}  // namespace Gameplay
