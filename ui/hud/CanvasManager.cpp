/*
 * Runs the HUD: the interact button, energy bars, popups, windows and the joystick. Awake finds
 * the child windows by name, Start connects the inventory and player, and delegates registered
 * while enabled refresh the inventory counter and station indicators. Windows mostly share one
 * pattern: show or hide, play a cue, then call ToggleHUD with the opposite state, which also
 * pauses the player's mover. Joystick input goes to whatever controllingObject names, in the way
 * the mover's joystickType asks. Children, windows and managers may be absent, so their uses are
 * checked for null.
 */
#include "ui/hud/CanvasManager.h"

#include <cmath>
#include <string>
#include <utility>
#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/OBJExt.h"
#include "core/SaveLoad.h"
#include "dialogue/DialogueSystem.h"
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "gameplay/DroneController.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlacebleObject.h"
#include "gameplay/PlayerMover.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/InventoryWindow.h"
#include "localization/LocalizationManager.h"
#include "missions/PointsManager.h"
#include "missions/QuestSO.h"
#include "missions/QuestsManager.h"

MARVOLT_COMPONENT(Managers::CanvasManager)
MARVOLT_METHODS(Managers::CanvasManager, HidePopup, UpdateInventoryUI, SwitchToScoreButton, FinishedLastMission, OnPauseClicked,
                Restart, ControlDrone, UpdateUI, CancelBuildMission, CancelDeliveryMission, FinishedOutroVideo, OnJoystickRelease,
                OpenMissions, CloseMissions, OpenMap, CloseMap, OpenInventory, CloseInventory, OpenPlayerScore, ClosePlayerScore)

namespace Managers {
namespace {

using Missions::QuestID;

// The missions after which a station's state changes, so its indicator badge lights up.
bool ChangesAStation(QuestID id) {
    switch (id) {
        case QuestID::BuildGreenhouse:
        case QuestID::SearchWater:
        case QuestID::BuildWaterStation:
        case QuestID::FixGreenHouse:
        case QuestID::BuildAirStation:
        case QuestID::DeliverAirToGreenhouse: return true;
        default: return false;
    }
}

// Null when a scene runs without a game manager, which the callers test for.
GameManager* Game() { return GameManager::instance.Get(); }

Inventory::InventoryManager* TheInventoryManager() { return Game() ? Game()->GetinventoryManager() : nullptr; }

// Passes null through, so the result of a Find can be handed in unchecked.
template <typename T>
T* ComponentOf(engine::Transform* at) {
    return at ? at->gameObject().GetComponent<T>() : nullptr;
}

void ShowOrHide(UI::Window* window, bool show) {
    if (!window) return;
    if (show) window->Show();
    else window->Hide();
}

bool DialogueRunning(CanvasManager& hud) {
    Dialogues::DialogueSystem* box = hud.GetDialogueSystem();
    return box && box->isConversating();
}

}  // namespace

// --- lifecycle -----------------------------------------------------------------------------

void CanvasManager::Awake() {
    // The newest HUD wins: one still registered from before is destroyed with its whole object,
    // and instance points here before AfterAwake runs.
    if (instance && instance.Get() != this) engine::Destroy(&instance->gameObject());
    instance = this;
    dialogueSystem_ = ComponentOf<Dialogues::DialogueSystem>(transform().Find("Dialogue"));
    if (virtualJoystick) stick = ComponentOf<engine::RectTransform>(virtualJoystick->transform().Find("JoystickStick"));
    sideButtons_ = Child("SideButtons");
    // These names must match the scene's children; a child that is not found leaves null here, and
    // ShowOrHide then skips that window.
    pauseMenu = ComponentOf<UI::Window>(transform().Find("PauseMenu"));
    inventoryWindow = ComponentOf<UI::Window>(transform().Find("InventoryWindow"));
    missionWindow = ComponentOf<UI::Window>(transform().Find("MissionsWindow"));
    mapWindow = ComponentOf<UI::Window>(transform().Find("MapWindow"));
    popupWindow = ComponentOf<UI::PopupWindow>(transform().Find("PopupWindow"));
    collectPopupWindow = ComponentOf<UI::Window>(transform().Find("CollectPopupWindow"));
    // Kept before dynamic mode moves the joystick, so that PickJoystickType(2) can put it back.
    if (virtualJoystick) fixedJoystickPos = virtualJoystick->anchoredPosition;
    ChangingScene(true);
    AfterAwake();
}

void CanvasManager::AfterAwake() {
    if (Game())
        if (PointsManager* points = Game()->GetPointsManager()) points->UpdateUI();
}

void CanvasManager::Start() {
    if (Inventory::InventoryManager* inventory = TheInventoryManager()) inventory->SetView(inventoryWindow.Get());
    if (Game()) {
        questsManager = Game()->GetQuestsManager();
        myPlayer = Game()->GetCurrentPlayer();
    }
    UpdateUI();
    UpdatePlanetIndicators();
    UpdateInventoryUI();
    AfterStart();
}

void CanvasManager::OnEnable() {
    // Registered under this and removed in OnDisable, because the lambdas hold a raw pointer to
    // the HUD and must not be called after it is gone.
    Inventory::InventoryManager::inventoryChagedDelegate.AddListener(this, [this] { UpdateInventoryUI(); });
    QuestsManager::questCompleteDelegate.AddListener(this, [this](const Missions::QuestSO& q) { AQuestGotCompleted(q); });
}

void CanvasManager::OnDisable() {
    Inventory::InventoryManager::inventoryChagedDelegate.RemoveListener(this);
    QuestsManager::questCompleteDelegate.RemoveListener(this);
}

engine::GameObject* CanvasManager::Child(std::string_view path) const {
    engine::Transform* found = transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

Dialogues::DialogueSystem* CanvasManager::GetDialogueSystem() {
    if (!dialogueSystem_) dialogueSystem_ = gameObject().GetComponentInChildren<Dialogues::DialogueSystem>(true);
    return dialogueSystem_.Get();
}

engine::GameObject* CanvasManager::YesNoButtons() const {
    engine::Transform* found = sideButtons_ ? sideButtons_->transform().Find("YesNoButtons") : nullptr;
    return found ? &found->gameObject() : nullptr;
}

Gameplay::PlayerMover* CanvasManager::Mover() const {
    Gameplay::PlayerManager* player = Game() ? Game()->GetCurrentPlayer() : nullptr;
    return player ? player->PlayerMover() : nullptr;
}

Gameplay::DroneController* CanvasManager::Drone() const {
    Gameplay::PlayerManager* player = Game() ? Game()->GetCurrentPlayer() : nullptr;
    return player ? player->playerDrone.Get() : nullptr;
}

bool CanvasManager::InOnlineLevel() { return engine::SceneManager::GetActiveScene().name() == SaveLoad::MultiPlayerSceneName; }

engine::GraphicRaycaster* CanvasManager::HitTester() const {
    return graphicRaycaster ? graphicRaycaster.Get() : GetComponent<engine::GraphicRaycaster>();
}

// Rounds to nearest while the bar's label rounds up: at 14.2 this returns 14 and the label reads
// %15.
int CanvasManager::EnergyPercentage() const { return int(std::lround(previousEnergyPercentage)); }

// --- the interact button and the HUD -------------------------------------------------------

void CanvasManager::ShowInteractButton(bool show, std::function<void()> action, ActionType type) {
    // While Busy is the last type shown, calls for types other than Place end here, so nearby
    // objects cannot replace the cancel action.
    if (type != ActionType::Place && lastActionType == ActionType::Busy) return;  // Busy is sticky
    if (!interactButton) return;
    interactButton->gameObject().SetActive(show);
    // Cleared on hiding as well as showing, so a click runs at most the action passed last.
    interactButton->onClick.RemoveAllListeners();
    if (show) {
        if (type != lastActionType) {
            const ActionsSpritesSO* icons = actionsSprites.Get();
            const std::string* icon = icons ? icons->GetSprite(type) : nullptr;
            if (auto* image = interactButton->gameObject().GetComponent<engine::Image>())
                image->sprite = icon ? *icon : std::string();
            lastActionType = type;
        }
        if (action) interactButton->onClick.AddListener(std::move(action));
        return;
    }
    // Hiding during a build or delivery mission brings the button back as a Busy one that offers
    // to cancel. The nested call passes show = true and so returns above, which ends the
    // recursion.
    if (Game() && !DialogueRunning(*this)) {
        if (Game()->IsBuildMission()) {
            engine::Debug::Log("Still Building!!");
            ShowInteractButton(
                true, [this] { CancelBuildMission(); }, ActionType::Busy);
        } else if (Game()->IsDeliverMission()) {
            engine::Debug::Log("Still Delivering!!");
            ShowInteractButton(
                true, [this] { CancelDeliveryMission(); }, ActionType::Busy);
        }
    }
    if (InOnlineLevel()) return;
    // The game manager and dialogue are tested again when the delay ends, since either may have
    // changed meanwhile.
    Helpers::OBJExt::PostDelay(*this, kReofferDelay, [this] {
        if (DialogueRunning(*this) || !Game()) return;
        if (Gameplay::PlayerManager* player = Game()->GetCurrentPlayer()) player->CheckOtherInteractives();
    });
}

void CanvasManager::ToggleHUD(bool show) {
    // The score window keeps the HUD hidden when another window or popup closes. To get the HUD
    // back, hide the score window first: Window::Hide clears the flag tested here.
    if (show && playerScoreWindow && playerScoreWindow->startedShowing()) return;
    if (hud) hud->SetActive(show);
    ShowHideSideButtons(show);
}

void CanvasManager::ShowHideSideButtons(bool show) {
    // In the online level the side buttons keep their state, while the mover's pause still follows
    // show.
    if (sideButtons_ && !InOnlineLevel()) sideButtons_->SetActive(show);
    if (Gameplay::PlayerMover* mover = Mover()) mover->paused = !show;
}

void CanvasManager::ShowHideJoystick(bool show) {
    if (virtualJoystick) virtualJoystick->gameObject().SetActive(show);
}

// --- energy --------------------------------------------------------------------------------

float CanvasManager::DrawEnergy(engine::Image* bar, engine::Text* text, float amount, float max, bool& low) {
    // Draws one battery and returns its percentage, or -1 without capacity, which tells the
    // callers to keep their last value. With amount 30 and max 200, p is 15, the fill 0.15 and the
    // label %15. low belongs to the caller, so each bar remembers its own state between calls.
    if (max <= 0) {
        engine::Debug::LogWarning("The battery has no capacity; the energy bar is left as it is");
        return -1;
    }
    const float p = amount * 100 / max;  // multiplied first, so that exactly 15 % stays 15
    if (bar) bar->fillAmount = amount / max;
    // Rounded up, so the label reads %0 only when nothing is left: 0.3 gives %1.
    if (text) text->text = fmt::format("%{}", int(std::ceil(p)));
    // The state, not the last percentage, decides: a stop at exactly 15 % on the way up must
    // not leave the bar low for good.
    const bool becameLow = !low && p < kLowEnergyPercentage;
    // The limit itself belongs to neither change: from 14 to 15 the bar stays low, and at 16 it
    // turns good.
    const bool becameGood = low && p > kLowEnergyPercentage;
    if (!becameLow && !becameGood) return p;
    // One of the two is true here, so becameLow alone is the new state. The sprite, label colour
    // and sound below therefore change once per crossing, not on each update.
    low = becameLow;
    if (bar) bar->sprite = becameLow ? energyLowSprite : energyGoodSprite;
    engine::Transform* parent = bar ? bar->transform().parent() : nullptr;
    if (auto* label = ComponentOf<engine::Text>(parent ? parent->Find("Text") : nullptr))
        label->color = becameLow ? kLowEnergyTextColor : engine::Color::white;
    if (becameLow) AudioManager::PlayCue(SFXType::LowBattery);
    return p;
}

void CanvasManager::ConsumedEnergy(float amount) {
    // Without a game manager the capacity is 0, so DrawEnergy leaves the bar alone and returns -1.
    maxEnergy = Game() ? Game()->MaxEnergy() : 0;
    const float p = DrawEnergy(energyBar.Get(), energyText.Get(), amount, maxEnergy, isLowBattery);
    if (p >= 0) previousEnergyPercentage = p;
}

void CanvasManager::ConsumedEnergyOther(float amount, float max) {
    if ((Game() && Game()->inBase) || !energyBarOther) return;
    const float p = DrawEnergy(energyBarOther.Get(), energyTextOther.Get(), amount, max, otherIsLow_);
    if (p >= 0) otherPreviousEnergyPercentage = p;
}

// --- popups --------------------------------------------------------------------------------

void CanvasManager::ShowPopup(bool show, bool isMajor, std::string message, std::function<void()> afterHide,
                              std::string titleKey) {
    if (show) {
        AudioManager::PlayCue(SFXType::MissionComplete);
        // Replaced on each show, even by an empty function, so a popup without a callback does not
        // run the one before it.
        popupHideCallback = std::move(afterHide);
        if (popupWindow) popupWindow->SetupAndShow(isMajor, titleKey, message);
        // The timer calls the virtual HidePopup, so the base scene's version runs there too.
        Invoke(
            "HidePopup", [this] { HidePopup(); }, kPopupSeconds);
    } else {
        HidePopup();
    }
    ToggleHUD(!show);
}

void CanvasManager::HidePopup() {
    if (popupWindow) popupWindow->Hide();
    // Before the callback, so that a popup or window opened by it can hide the HUD again.
    ToggleHUD(true);
    if (popupHideCallback) {
        auto callback = popupHideCallback;  // the callback may show another popup
        callback();
    }
}

// The strings are taken by value because the routine's frame must own them; a reference could
// dangle once the caller returns.
engine::Routine CanvasManager::ShowCollectPopup(std::string sprite, int amount, std::string msg) {
    engine::Transform* panel = collectPopupWindow ? collectPopupWindow->transform().Find("Panel") : nullptr;
    auto* image = ComponentOf<engine::Image>(panel ? panel->Find("Image") : nullptr);
    auto* text = ComponentOf<engine::Text>(panel ? panel->Find("Text") : nullptr);
    auto* textRect = ComponentOf<engine::RectTransform>(panel ? panel->Find("Text") : nullptr);
    // The message layout moves the text to (0, 0), so its place is read here and restored once the
    // popup has closed.
    const engine::Vector2 textPlace = textRect ? textRect->anchoredPosition : engine::Vector2{};
    // An amount of 5 without a message shows the icon and +5; a message, or an amount of 0, shows
    // the text alone.
    if (amount != 0 && msg.empty()) {
        if (image) {
            image->sprite = sprite;
            image->SetEnabled(true);
        }
        if (text) text->text = fmt::format("+{}", amount);
    } else {
        if (image) image->SetEnabled(false);
        if (textRect) textRect->anchoredPosition = {0, 0};
        if (text) text->text = msg;
    }
    if (collectPopupWindow) collectPopupWindow->Show();
    co_await engine::Wait(kPopupSeconds);
    if (collectPopupWindow) collectPopupWindow->Hide();
    if (textRect) textRect->anchoredPosition = textPlace;
}

void CanvasManager::ShowQuestionPopup(const std::string& message, std::function<void()> yesAction,
                                      std::function<void()> noAction) {
    engine::Transform* box = transform().Find("MessageWindow");
    if (!box) {
        engine::Debug::LogWarning("The HUD has no MessageWindow; the question is not asked");
        return;
    }
    auto* window = box->gameObject().GetComponent<UI::Window>();
    // message is a localization key, not finished text; it is looked up when the title is filled
    // in.
    if (auto* title = ComponentOf<engine::Text>(box->Find("Panel/Title")))
        title->text = LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedTextValue(message, "") : "";
    // A Ref, not the raw pointer, is copied into the listeners, because a click can come long
    // after this call, when the window may be gone.
    engine::Ref<UI::Window> shown = window;
    auto bind = [&shown](engine::Button* button, std::function<void()> answer) {
        if (!button) return;
        // Old answers are removed first; otherwise one click would also run those of earlier
        // questions.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([shown, answer = std::move(answer)] {
            if (answer) answer();
            if (shown) shown->Hide();
        });
    };
    bind(ComponentOf<engine::Button>(box->Find("Panel/Buttons/Yes")), std::move(yesAction));
    bind(ComponentOf<engine::Button>(box->Find("Panel/Buttons/No")), std::move(noAction));
    if (window) window->Show();
    AudioManager::PlayCue(SFXType::Show);
}

void CanvasManager::AskToAbandon(const std::string& key) {
    // Yes resets the quest and then calls GoToMission with null; No has a null action, for which
    // the button only closes the window.
    ShowQuestionPopup(
        key,
        [] {
            AudioManager::PlayCue(SFXType::Cancel);
            if (!Game()) return;
            Game()->ResestCurrentQuest();
            Game()->GoToMission(nullptr);
        },
        nullptr);
}

void CanvasManager::CancelBuildMission() { AskToAbandon("cancel_build_mission"); }
void CanvasManager::CancelDeliveryMission() { AskToAbandon("cancel_delivery_mission"); }

// --- windows -------------------------------------------------------------------------------

void CanvasManager::ShowWindow(UI::Window* window, bool show) {
    // Common path for windows that replace the HUD: it is hidden while the window is shown and
    // comes back when the window closes.
    ShowOrHide(window, show);
    AudioManager::PlayCue(show ? SFXType::Show : SFXType::Hide);
    ToggleHUD(!show);
}

void CanvasManager::ShowMissions(bool show) { ShowWindow(missionWindow.Get(), show); }

void CanvasManager::ShowMissions(bool show, Missions::QuestID questID) {
    if (show && missionWindow) {
        // Uses the overload with a parameter, so that a window class overriding it can use the
        // quest; the base class ignores the number.
        missionWindow->Show(int(questID));
        AudioManager::PlayCue(SFXType::Show);
        ToggleHUD(false);
        return;
    }
    ShowWindow(missionWindow.Get(), show);
}

void CanvasManager::ShowMap(bool show) { ShowWindow(mapWindow.Get(), show); }

void CanvasManager::ShowInventory(bool show) {
    if (Inventory::InventoryManager* inventory = TheInventoryManager()) inventory->ShowInventory(show);
    ToggleHUD(!show);
}

void CanvasManager::ShowSourceInfoWindow(bool show, std::function<void()> callback) {
    if (show) {
        if (sourceInfoWindow) sourceInfoWindow->Show();
        if (callback) savedAction = std::move(callback);
    } else {
        if (sourceInfoWindow) sourceInfoWindow->Hide();
        if (savedAction) {
            // Runs a copy, because the action may open this window again and replace savedAction
            // while it is running.
            auto action = savedAction;
            action();
        }
    }
    ToggleHUD(!show);
}

void CanvasManager::ShowPicker(bool show, UI::Window* customizeWindow) {
    // The HUD's own hit tester is off while the picker is open, so taps cannot reach buttons
    // behind it.
    if (engine::GraphicRaycaster* hits = HitTester()) hits->SetEnabled(!show);
    if (show) {
        AudioManager::PlayCue(SFXType::Show);
        if (customizeWindow) customizeWindow->Show();
    } else {
        if (customizeWindow) customizeWindow->Hide();
        AudioManager::PlayCue(SFXType::Hide);
    }
    // Set directly instead of through ToggleHUD, so the mover's pause and the score window's rule
    // do not apply.
    if (hud) hud->SetActive(!show);
    if (sideButtons_) sideButtons_->SetActive(!show);
    if (Gameplay::PlayerManager* player = Game() ? Game()->GetCurrentPlayer() : nullptr)
        if (engine::VirtualCamera* follow = player->vCamPlayer()) follow->gameObject().SetActive(!show);
}

void CanvasManager::ShowPlayerScore(bool show) {
    if (!show) {
        if (playerScoreWindow) playerScoreWindow->Hide();
        ToggleHUD(true);
        return;
    }
    SwitchToScoreButton();
    const Api::GetPlayerScoreResponse& score = SaveLoad::gameData.myScore;
    // Without a usable score the message window is set up instead and the HUD is left as it is.
    if (score.Status && score.Result.communication >= 0) {
        if (!playerScoreWindow)
            if (engine::GameObject* made = MakeFromPrefab(playerScorePrefab, true)) {
                playerScoreWindow = made->GetComponent<UI::PlayerScoreWindow>();
                // Keeps the confetti after the new window in the sibling order.
                if (confetti_ps) confetti_ps->transform().SetAsLastSibling();
            }
        if (playerScoreWindow) playerScoreWindow->SetupScore(score);
        ToggleHUD(false);
        return;
    }
    if (!okMessageWindow)
        if (engine::GameObject* made = MakeFromPrefab(okMessagePrefab, false))
            okMessageWindow = made->GetComponent<UI::OKWindow>();
    if (okMessageWindow) okMessageWindow->SetupMessage("score_not_ready");
}

void CanvasManager::ShowPlayerScoreWindow(bool show) {
    if (!playerScoreWindow)
        if (engine::GameObject* made = MakeFromPrefab(playerScorePrefab, true))
            playerScoreWindow = made->GetComponent<UI::PlayerScoreWindow>();
    ShowOrHide(playerScoreWindow.Get(), show);
    ToggleHUD(!show);
}

// An empty path makes nothing, so callers test the result. With underMapCanvas the window goes
// under Canvas-Map if there is one, else under the HUD's parent, else under the HUD itself;
// without it, under the HUD directly.
engine::GameObject* CanvasManager::MakeFromPrefab(const std::string& prefab, bool underMapCanvas) {
    if (prefab.empty()) return nullptr;
    engine::Transform* parent = &transform();
    if (underMapCanvas) {
        // The map canvas beside the HUD: under the same parent, or beside it at the scene's top.
        engine::Transform* outer = transform().parent();
        engine::Transform* mapCanvas = outer ? outer->Find("Canvas-Map") : nullptr;
        if (!outer)
            if (engine::GameObject* top = engine::World::Current().Find("Canvas-Map")) mapCanvas = &top->transform();
        parent = mapCanvas ? mapCanvas : outer ? outer : parent;
    }
    return engine::Instantiate(prefab, parent);
}

void CanvasManager::SwitchToScoreButton() {
    if (!sideButtons_) return;
    if (engine::Transform* missions = sideButtons_->transform().Find("MissionsButton")) missions->gameObject().SetActive(false);
    if (engine::Transform* score = sideButtons_->transform().Find("PlayerScoreButton")) score->gameObject().SetActive(true);
}

void CanvasManager::FinishedLastMission() {
    SwitchToScoreButton();
    ShowFinishWindow(true);
}

void CanvasManager::ShowFinishWindow(bool show) {
    if (show && !finishWindow) {
        // A new window shows itself, after the closing video when that has not been seen.
        if (engine::GameObject* made = MakeFromPrefab(finishWindowPrefab, true)) {
            finishWindow = made->GetComponent<UI::Window>();
            if (confetti_ps) confetti_ps->transform().SetAsLastSibling();
        }
    } else {
        ShowOrHide(finishWindow.Get(), show);
    }
    if (engine::GraphicRaycaster* hits = HitTester()) hits->SetEnabled(!show);
    ToggleHUD(!show);
}

void CanvasManager::FinishedOutroVideo() {
    if (confetti_ps) confetti_ps->SetActive(true);
    AudioManager::PlayCue(SFXType::FinishMessage);
}

void CanvasManager::OnPauseClicked() {
    paused = !paused;
    ShowOrHide(pauseMenu.Get(), paused);
    AudioManager::PlayCue(paused ? SFXType::PauseOn : SFXType::PauseOff);
    ToggleHUD(!paused);
}

void CanvasManager::Restart() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex()); }

void CanvasManager::ChangingScene(bool fadeIn) {
    if (auto* animator = ComponentOf<engine::Animator>(transform().Find("CircleMask"))) animator->Play(fadeIn ? "In" : "Out");
}

// --- the joystick --------------------------------------------------------------------------

void CanvasManager::MovingJoystick(engine::Vector2 position) {
    Gameplay::PlayerMover* mover = Mover();
    if (!mover) return;
    // Null unless the drone is being controlled, so the cases below need only test the pointer.
    Gameplay::DroneController* drone = controllingObject == ControlObject::Drone ? Drone() : nullptr;
    switch (mover->joystickType) {
        case JoystickType::FixedLocation:
            if (controllingObject == ControlObject::Player) mover->Joystick(position);
            if (controllingObject == ControlObject::Building && Gameplay::PlacebleObject::instance)
                Gameplay::PlacebleObject::instance->Joystick(position);
            if (drone) drone->Joystick(position);
            break;
        case JoystickType::DynamicLocation:
            // In the drone case the joystick graphic stays in place; otherwise it moves to the
            // same position the mover receives.
            if (controllingObject == ControlObject::Drone) {
                if (drone) drone->Joystick(position);
            } else {
                mover->Joystick(position);
                if (virtualJoystick) virtualJoystick->anchoredPosition = position;
            }
            ShowHideJoystick(true);
            break;
        case JoystickType::CenterOfScreen: break;
    }
}

// Ends the press for the object under control, then centres the stick; in dynamic mode the
// joystick disappears until MovingJoystick shows it again.
void CanvasManager::OnJoystickRelease() {
    Gameplay::PlayerMover* mover = Mover();
    if (controllingObject == ControlObject::Player && mover) mover->CheckClick(false);
    if (controllingObject == ControlObject::Building && Gameplay::PlacebleObject::instance)
        Gameplay::PlacebleObject::instance->clicking = false;
    if (controllingObject == ControlObject::Drone)
        if (Gameplay::DroneController* drone = Drone()) drone->CheckClick(false);
    if (stick) stick->anchoredPosition = {0, 0};
    if (mover && mover->joystickType == JoystickType::DynamicLocation) ShowHideJoystick(false);
}

void CanvasManager::JoystickMoving(engine::Vector2 position) {
    // A unit offset moves the stick 100 units, so (0.5, 0) puts it at (50, 0).
    if (stick) stick->anchoredPosition = position * 100.0f;
}

// 1 is the centre of the screen, 2 a fixed joystick and 3 one that appears where it is used; other
// numbers change nothing. Without a mover only the graphic changes.
void CanvasManager::PickJoystickType(int i) {
    Gameplay::PlayerMover* mover = Mover();
    switch (i) {
        case 1:
            if (mover) mover->joystickType = JoystickType::CenterOfScreen;
            ShowHideJoystick(false);
            break;
        case 2:
            if (mover) mover->joystickType = JoystickType::FixedLocation;
            if (virtualJoystick) virtualJoystick->anchoredPosition = fixedJoystickPos;
            ShowHideJoystick(true);
            break;
        case 3:
            if (mover) mover->joystickType = JoystickType::DynamicLocation;
            ShowHideJoystick(false);
            break;
        default: break;
    }
}

// Placing uses the fixed joystick, which MovingJoystick routes to the building. Ending a placement
// gives control to the player, even when the drone had it before.
void CanvasManager::PlaceObject(bool begin) {
    controllingObject = begin ? ControlObject::Building : ControlObject::Player;
    PickJoystickType(begin ? 2 : 3);
}

// PlaceObject(false) hands control back to the player.
void CanvasManager::ControlDrone() {
    controllingObject = ControlObject::Drone;
    PickJoystickType(3);
}

// --- counters and indicators ---------------------------------------------------------------

void CanvasManager::UpdateUI() {
    if (PointsManager* points = Game() ? Game()->GetPointsManager() : nullptr) points->UpdateUI();
    ShowHideJoystick(false);
}

void CanvasManager::WriteCounters(int points, int marvoltites) {
    if (pointsText) pointsText->text = "خبرة: " + std::to_string(points);
    if (marvoltitesText) marvoltitesText->text = std::to_string(marvoltites);
}

void CanvasManager::UpdateInventorySlots() {
    // The field holds a plain Window, so the cast finds out whether this one has item tabs; if
    // not, nothing is refreshed.
    if (auto* window = dynamic_cast<Inventory::InventoryWindow*>(inventoryWindow.Get()))
        if (window->playerItemsTab) window->playerItemsTab->SelectTab(true);
}

void CanvasManager::UpdateInventoryUI() {
    // Called from Start and on each inventory change, so either the buttons or the manager may be
    // missing; the counter then keeps what it shows.
    if (!sideButtons_) return;
    const Inventory::InventoryManager* inventory = TheInventoryManager();
    if (inventory == nullptr) return;
    engine::Transform& buttons = sideButtons_->transform();
    if (auto* image = ComponentOf<engine::Image>(buttons.Find("InventoryButton/Bar")))
        image->fillAmount = inventory->GetFillPercentageOfInventory();
    if (auto* text = ComponentOf<engine::Text>(buttons.Find("InventoryButton/Text")))
        text->text = inventory->GetFillPercentageText();
}

void CanvasManager::UpdatePlanetIndicators() {
    if (stationStatusManager) stationStatusManager->UpdatePlanetIndicators();
}

void CanvasManager::AQuestGotCompleted(const Missions::QuestSO& quest) {
    if (!stationStatusManager) return;
    stationStatusManager->UpdatePlanetIndicators();
    // Indicators are refreshed for each completed quest, but the badge lights only for those in
    // ChangesAStation, such as SearchWater.
    if (ChangesAStation(quest.questID)) stationStatusManager->ShowNotification();
}

}  // namespace Managers
