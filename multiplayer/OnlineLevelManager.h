#pragma once
// The controller of the shared level scene "Multiplayer", the same on both clients. Its view
// is the scene's view 1, so a remote call on it reaches the level manager of both clients.
//
// Level start: the master makes the room's level (chosen by its OnlineID among onlineLevels)
// for the whole room and tells the partner ("SetQuest"); the partner answers "LoadLevel" to
// all; each client then waits for its copy of the level object, moves its avatar to the
// level's spawn point and finds the two avatars.
//
// Completion and failure are accepted once per level start: both clients usually see the goal
// and both send "LevelCompleted", and a partner who leaves is reported by the room and by the
// spawner, so a second report within the same level changes nothing (no second reward).
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/net/RoomClientListener.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"

namespace engine {
class NetworkView;
class World;
}  // namespace engine
namespace Gameplay {
class PlayerManager;
}
namespace UI {
class LevelWindow;
class Window;
}  // namespace UI

namespace Managers {

class MultiPlayerSpowner;
class OnlineLevel;

class OnlineLevelManager : public engine::Behaviour, public engine::RoomClientListener {
public:
    static inline engine::Ref<OnlineLevelManager> ins;

    static constexpr const char* kBatteryOut = "لقد فشلت المهمة احد الاعبين انتهت بطاريته";
    static constexpr const char* kOtherPlayerLeft = "لقد خرج الاعب الاخر";

    engine::Ref<engine::GameObject> loading;
    // The level templates (prefab ids); each holds an OnlineLevel naming its definition.
    std::vector<std::string> onlineLevels;
    // Indexed by OnlineID - 1.
    std::vector<engine::Ref<UI::LevelWindow>> levelWindows;
    engine::Ref<MultiPlayerSpowner> multiPlayerSpawner;
    engine::Ref<UI::Window> misstionFaild;
    engine::Ref<engine::Text> reasonText;
    engine::Ref<engine::GameObject> miniMap;
    MARVOLT_FIELDS(OnlineLevelManager, loading, onlineLevels, levelWindows, multiPlayerSpawner, misstionFaild, reasonText,
                   miniMap)

    engine::Ref<OnlineLevel> onlineLevel;
    engine::Ref<UI::LevelWindow> levelWindow;
    engine::Ref<Gameplay::PlayerManager> player;
    engine::Ref<Gameplay::PlayerManager> otherPlayer;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    UI::LevelWindow* CurrentLevelWindow();
    Gameplay::PlayerManager* GetMyPlayer() const;
    Gameplay::PlayerManager* GetOtherPlayer() const;
    // This machine's and the partner's robot of the running level, or null outside a level.
    static Gameplay::PlayerManager* MyPlayerInLevel();
    static Gameplay::PlayerManager* OtherPlayerInLevel();

    void GoalReached();
    void MisstionFaild(const std::string& reason);
    void EnergyDepleted();
    void Back();
    void ShowInfo();
    void SetQuest(int onlineID, int otherRobot);
    void LoadLevel();
    void LevelCompleted();

    // Makes an object for the whole room; outside a room (the scene opened on its own, to look
    // at a level) a local copy only.
    static engine::GameObject* MakeShared(engine::World& world, const std::string& prefab, const engine::Vector3& position,
                                          const engine::Quaternion& rotation);
    // Outside a room nobody is master, yet the scene opened on its own shows the chosen level.
    static bool ActsAsMaster(engine::World& world);

    // The OnlineID that a level template's OnlineLevel names; 0 when it names none.
    static int LevelOfTemplate(const std::string& prefab);

    void OnPlayerLeft(const engine::RoomPlayer& player) override;
    void OnLeftRoom() override;

private:
    void MakeLevel(int onlineID);
    UI::LevelWindow* WindowOf(int onlineID) const;
    engine::Routine SetUpLevel();
    engine::Routine FindPlayers();
    void Freeze(Gameplay::PlayerManager* avatar);

    engine::Ref<engine::NetworkView> view_;
    bool setUp_ = false;
    bool finished_ = false;
};

}  // namespace Managers
