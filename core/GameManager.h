#pragma once
// The root of a run of the game. One instance, created with the first scene, lives for the whole
// process across every scene change. It loads the save record at creation, holds the state that
// more than one scene needs (the mission being played, the stations of the current scene, the
// base/planet flags), reaches the three managers beside it on the same object, and performs the
// game's scene changes: to a mission on the planet, back to the base, and to the lobby.
//
// A second GameManager (the first scene entered again while the first lives) destroys its own
// object at creation. A manager whose object has been destroyed counts as none, so after the
// cloud-save load or a sign-out destroys it, the next one takes over.
//
// Whenever a manager's object is destroyed the live record is written to the local file.
//
// While a scene change waits, the loading window (a scene setting, may be absent) shows; it is
// hidden whenever a scene has finished loading.
//
// The robot the player drives is the entry of the robot list at the save record's
// selectedRobotIndex, taken when first asked for; SelectRobot changes it and dresses the avatar.
#include <map>
#include <optional>

#include "core/StationType.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "gameplay/Interactive.h"
#include "gameplay/PlayerManager.h"
#include "engine/data/AssetRef.h"
#include "inventory/Item.h"
#include "inventory/RobotList.h"
#include "ui/Window.h"

namespace Missions {
struct QuestSO;
}
namespace Inventory {
class InventoryManager;
}

namespace Managers {

class PointsManager;
class QuestsManager;

class GameManager : public engine::Behaviour {
public:
    static inline engine::Ref<GameManager> instance;
    // Seconds between asking for a scene change and loading the scene (the loading window shows meanwhile).
    static constexpr float kSceneChangeDelay = 0.55f;

    // True while the colony base is shown (the HUDs set it).
    bool inBase = false;
    // True once the avatar's energy has run out; cleared by GoToMission.
    bool energyDepleted = false;
    // The mission being played, or null. Definitions are authored assets that live for the run.
    const Missions::QuestSO* currentQuest = nullptr;
    // Shown during a scene change; scene setting, may be absent.
    engine::Ref<UI::Window> loadingWindow;
    // The robots the player can choose from (the shipped list unless the scene names another).
    engine::AssetRef<Inventory::RobotList> robots{std::string("RobotList")};

    MARVOLT_FIELDS(GameManager, loadingWindow, robots)

    // The robot the player drives, or null until first asked for.
    const Inventory::RobotSO* selectedRobot = nullptr;

    // The battery upgrade in force, or none (the mover's own capacity then).
    std::optional<Inventory::Item> battary;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    QuestsManager* GetQuestsManager() const;
    Inventory::InventoryManager* GetinventoryManager() const;
    PointsManager* GetPointsManager() const;

    // Stores the battery and hands it to the current player's mover, if there is a player.
    void SetBattery(const Inventory::Item& battery);
    const Inventory::Item* GetBattery() const { return battary ? &*battary : nullptr; }
    void SetCurrentPlayer(Gameplay::PlayerManager* player) { currentPlayer_ = player; }
    // The avatar of the current scene. When none is stored: the warning "Player Null???!!!!",
    // then the first PlayerManager of the loaded scenes is stored (possibly none).
    Gameplay::PlayerManager* GetCurrentPlayer();

    // The mission being played is a build or a delivery. GoToMission sets both from the
    // mission's type; picking up a delivery sets the delivery flag and putting it down clears it.
    bool IsBuildMission() const { return isBuildMission_; }
    bool IsDeliverMission() const { return isDeliverMission_; }
    void SetDeliverMission(bool on) { isDeliverMission_ = on; }

    // The stored robot, or (the first time) the robot list's entry at selectedRobotIndex.
    const Inventory::RobotSO* GetSelectedRobot();
    // Stores the robot at the index and makes the current player wear it.
    void SelectRobot(int index);
    // The battery capacity of the current player's mover (0 without a player).
    float MaxEnergy();

    // Leaves for the planet; a null quest keeps the current mission.
    void GoToMission(const Missions::QuestSO* quest);
    // Leaves the planet or an online level for the base; the mission stays current.
    void ReturnToBase();
    // Loads the lobby unless it is the active scene already.
    void EnterLobby();
    void ResestCurrentQuest() {
        currentQuest = nullptr;
        isBuildMission_ = isDeliverMission_ = false;
    }

    // Registers the station of a type, replacing an earlier one of that type.
    void AddStation(StationType type, Gameplay::Interactive* station);
    // The registered station of the type, or null.
    Gameplay::Interactive* GetInteractive(StationType type) const;

private:
    void ShowLoading();
    // A full battery for the current player, if there is one.
    void ResetPlayerEnergy();
    void ReportPushSubscription();

    engine::Ref<QuestsManager> questsManager_;
    engine::Ref<Inventory::InventoryManager> inventoryManager_;
    engine::Ref<PointsManager> pointsManager_;
    engine::Ref<Gameplay::PlayerManager> currentPlayer_;
    bool warnedPlayerMissing_ = false;
    std::map<StationType, engine::Ref<Gameplay::Interactive>> stations_;
    bool isBuildMission_ = false;
    bool isDeliverMission_ = false;
};

}  // namespace Managers
