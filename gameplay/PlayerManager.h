#pragma once
// The player's robot avatar in every playable scene, beside its PlayerMover on the avatar's
// root. It builds the chosen robot's body under RobotSpownPoint and paints it with this
// avatar's own two paint colours, finds the avatar's cameras ("PickerCamera", the follow camera
// "vCam-Player", the close shot "vCam-Carry" shown for 1.5 s when something is picked up, the
// top view "vCam-Top" while a building is placed), carries things at the body's
// "Robot"/"CarrySpawnPoint", runs the timed progress bar of every "work on an object" action,
// turns the planet's four search areas into camera-snapshot missions, measures what a charge
// station gave ("BatteryCharge"), and in an online room publishes the robot and its colours.
//
// The game manager knows the local avatar as its current player. In an online room each
// avatar exists on both devices; IsMine() tells the local one, which alone takes input and
// drives energy and the HUD.
#include <functional>
#include <string>

#include "dialogue/Dialogue.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/net/NetProperties.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Scrollbar.h"
#include "gameplay/PlayerMover.h"

namespace Missions {
struct QuestSO;
enum class QuestID;
enum class QuestLevel;
}  // namespace Missions
namespace Inventory {
struct RobotSO;
}
namespace engine {
class Canvas;
class Collider;
class NetworkView;
}  // namespace engine

namespace Gameplay {

class DroneController;

class PlayerManager : public engine::Behaviour {
public:
    // Seconds of standing in a charge station for a full battery.
    float chargeSeconds = 15;
    Dialogues::Dialogue outOfChargeDialogue;
    engine::Ref<engine::GameObject> RobotSpownPoint;
    // The bar above the robot; its parent's canvas shows while work is in progress.
    engine::Ref<engine::Scrollbar> progressBar;
    // Dust shown while hammering.
    engine::Ref<engine::GameObject> dustParticleSystem;
    engine::Ref<engine::GameObject> mapCam;

    MARVOLT_FIELDS(PlayerManager, chargeSeconds, outOfChargeDialogue, RobotSpownPoint, progressBar, dustParticleSystem, mapCam)

    // Seconds the carry close shot stays live.
    static constexpr float kCarryShotSeconds = 1.5f;
    // Seconds of the progress bar of a search snapshot.
    static constexpr float kSnapshotSeconds = 1.5f;

    engine::NetProperties PlayerProperties;
    engine::Ref<engine::GameObject> uiCamTransform;
    engine::Vector3 uiCamEulers;
    engine::Vector3 uiCamPos;
    engine::Color m_PrimaryMat = engine::Color::white;
    engine::Color m_SecondaryMat = engine::Color::white;
    bool IsInit = false;
    bool isDead = false;
    int chargeLvlStart = 0;
    bool isCarrying = false;
    // The robot's map marker ("Robot"/"Gui-Player").
    engine::Ref<engine::GameObject> mapIndicator;
    // The robot's drone of online level 4, once launched; set by the drone or by SetDrone.
    engine::Ref<Gameplay::DroneController> playerDrone;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsMine() const;
    // The mover on the same object, else the first among the avatar's children.
    Gameplay::PlayerMover* PlayerMover();
    engine::VirtualCamera* vCamPlayer() const { return vCamPlayer_.Get(); }
    engine::VirtualCamera* vCamCarry() const { return vCamCarry_.Get(); }
    engine::VirtualCamera* vCamTop() const { return vCamTop_.Get(); }

    // "Robot"/"CarrySpawnPoint" inside the body under RobotSpownPoint, or null without a body.
    engine::Transform* GetCarryPoint() const;
    // Takes a copy of a prefab in hand for a delivery mission: the Busy button offers to cancel it.
    void Carry(const std::string& prefab, const Missions::QuestSO* currentQuest);
    // Takes an existing object in hand.
    void OnlineCarry(engine::GameObject& box);
    // Puts down what is carried (the object itself is the caller's).
    void Drop();
    // Ends a build: the mission is reset, the tools in hand are removed, hammering stops.
    void FinishedBuilding();

    // A progress bar of pTime seconds facing the position, then the action; it ends without the
    // action if the battery runs out meanwhile.
    void DoProgressAction(engine::Vector3 position, float pTime, std::function<void()> action);
    engine::Routine ProgressWait(float pTime, engine::Vector3 position, std::function<void()> action);
    // The camera flash of a snapshot.
    void TakeSnapShot(engine::Vector3 position);
    // Offers the interact button again for what the robot still touches.
    void CheckOtherInteractives();
    // The search-area check: a search area offers the Camera button.
    void CheckTriggers(engine::Collider& collider);

    // The top view (placing a building) or back.
    void ChangeVirtualCam(bool toTop);
    // Builds the robot's body (a null robot changes nothing).
    void ChangeRobot(const Inventory::RobotSO* robot);
    // Repaints one of the two paint colours.
    void ChangeColor(bool isPrimary, engine::Color color);
    // The battery is empty: the out-of-charge dialogue.
    void EnergyDepleted();
    void ReturnToBase();
    // Logs "GetDrone" and the drone's name.
    Gameplay::DroneController* GetDrone() const;
    void SetDrone(Gameplay::DroneController* drone);

private:
    void PublishProperties();
    const Inventory::RobotSO* RobotOfOwner() const;
    void SavedColors(const Inventory::RobotSO& robot);
    // Gives every part of the body with the paint slot (1 primary, 2 secondary) the colour.
    void Paint(int slot, engine::Color color);
    void HoldInHand(engine::GameObject& object);
    void TakeInHandAtStart();
    engine::Routine CarryShot();
    void DoSearchMission(engine::GameObject& volume, Missions::QuestID mission, Missions::QuestLevel level);
    bool InBase() const;
    engine::Canvas* ProgressCanvas() const;

    engine::Ref<Gameplay::PlayerMover> playerMover_;
    engine::Ref<engine::VirtualCamera> vCamPlayer_;
    engine::Ref<engine::VirtualCamera> vCamCarry_;
    engine::Ref<engine::VirtualCamera> vCamTop_;
    engine::Ref<engine::NetworkView> networkView_;
};

}  // namespace Gameplay
