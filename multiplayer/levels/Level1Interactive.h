#pragma once
// Online level 1: a big rock that only two robots together can push. Each player presses the
// interact button at the rock; when both have pressed, the second one's client starts the push
// on both clients ("OnMove"), and each client moves the rock along +x to its target itself,
// with both robots behind it, until it arrives and the level is reached.
//
// Who pressed travels as "OtherTriggerLevel" to the partner. When both press at the same moment
// each client sends "OnMove"; a push that runs already ignores the second one, so the rock
// never moves twice as fast.
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "gameplay/Interactive.h"

namespace engine {
class NetworkView;
}
namespace UI {
class LevelWindow;
}

namespace Gameplay {

class PlayerManager;

class Level1Interactive : public Interactive {
public:
    // The moving rock (the object pushed), its target, and the two pushing places behind it.
    engine::Ref<engine::GameObject> rock;
    engine::Ref<engine::GameObject> target;
    float pushSpeed = 5;
    engine::Ref<engine::GameObject> player1Push;
    engine::Ref<engine::GameObject> player2Push;
    MARVOLT_FIELDS_WITH_BASE(Level1Interactive, Interactive, rock, target, pushSpeed, player1Push, player2Push)

    std::vector<engine::Ref<PlayerManager>> players;
    engine::Ref<PlayerManager> myOnlinePlayer;
    bool _moveRock = false;
    bool _isPickedByMe = false;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void EnableBubble(bool show) override;
    void OnBubbleClicked();
    void DoAction();
    void OtherTriggerLevel();
    void OnMove(bool move);

private:
    engine::Routine WaitForMyPlayer();
    engine::Routine PushRock();
    bool IsMyRobot(const engine::Collider& other) const;
    void HideLevelWindow();
    void PlaceBehindRock(PlayerManager* avatar, const engine::GameObject* place, const engine::Vector3& towards);
    engine::Ref<engine::NetworkView> view_;
    engine::Ref<UI::LevelWindow> level1Window_;
};

}  // namespace Gameplay
