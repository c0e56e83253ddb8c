#include "ui/hud/CanvasManager.h"

#include <utility>

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "dialogue/DialogueSystem.h"
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "inventory/InventoryManager.h"
#include "missions/PointsManager.h"
#include "missions/QuestSO.h"
#include "missions/QuestsManager.h"

MARVOLT_COMPONENT(Managers::CanvasManager)
MARVOLT_METHODS(Managers::CanvasManager, HidePopup, UpdateInventoryUI, SwitchToScoreButton, FinishedLastMission)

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

Inventory::InventoryManager* TheInventoryManager() {
    return GameManager::instance ? GameManager::instance->GetinventoryManager() : nullptr;
}

}  // namespace

void CanvasManager::Awake() {
    if (instance && instance.Get() != this) engine::Destroy(&instance->gameObject());
    instance = this;
    if (engine::GameObject* dialogue = Child("Dialogue"))
        dialogueSystem_ = dialogue->GetComponent<Dialogues::DialogueSystem>();
    sideButtons_ = Child("SideButtons");
    if (engine::GameObject* popup = Child("PopupWindow")) popupWindow = popup->GetComponent<UI::PopupWindow>();
    if (engine::GameObject* window = Child("InventoryWindow")) inventoryWindow = window->GetComponent<UI::Window>();
    if (engine::GameObject* window = Child("MissionsWindow")) missionWindow = window->GetComponent<UI::Window>();
    ChangingScene(true);
    AfterAwake();
}

void CanvasManager::Start() {
    if (Inventory::InventoryManager* inventory = TheInventoryManager()) inventory->SetView(inventoryWindow.Get());
    if (stationStatusManager) stationStatusManager->UpdatePlanetIndicators();
    UpdateInventoryUI();
    AfterStart();
}

void CanvasManager::OnEnable() {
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

void CanvasManager::ChangingScene(bool fadeIn) {
    engine::GameObject* mask = Child("CircleMask");
    if (mask == nullptr) return;
    if (auto* animator = mask->GetComponent<engine::Animator>()) animator->Play(fadeIn ? "In" : "Out");
}

Dialogues::DialogueSystem* CanvasManager::GetDialogueSystem() {
    if (!dialogueSystem_) dialogueSystem_ = gameObject().GetComponentInChildren<Dialogues::DialogueSystem>(true);
    return dialogueSystem_.Get();
}

void CanvasManager::ShowHideSideButtons(bool show) {
    if (sideButtons_) sideButtons_->SetActive(show);
}

void CanvasManager::AfterAwake() {
    if (GameManager::instance)
        if (PointsManager* points = GameManager::instance->GetPointsManager()) points->UpdateUI();
}

void CanvasManager::ShowPopup(bool show, bool isMajor, std::string message, std::function<void()> afterHide,
                              std::string titleKey) {
    if (show) {
        if (AudioManager::instance) AudioManager::instance->PlaySFX(SFXType::MissionComplete, false);
        popupHideCallback = std::move(afterHide);
        if (popupWindow) popupWindow->SetupAndShow(isMajor, titleKey, message);
        Invoke("HidePopup", [this] { HidePopup(); }, kPopupSeconds);
    } else {
        HidePopup();
    }
    ToggleHUD(!show);
}

void CanvasManager::HidePopup() {
    if (popupWindow) popupWindow->Hide();
    ToggleHUD(true);
    if (popupHideCallback) {
        auto callback = popupHideCallback;  // the callback may show another popup
        callback();
    }
}

void CanvasManager::ToggleHUD(bool show) {
    if (hud) hud->SetActive(show);
    ShowHideSideButtons(show);
}

void CanvasManager::UpdateInventoryUI() {
    if (!sideButtons_) return;
    const Inventory::InventoryManager* inventory = TheInventoryManager();
    if (inventory == nullptr) return;
    engine::Transform& buttons = sideButtons_->transform();
    if (engine::Transform* bar = buttons.Find("InventoryButton/Bar"))
        if (auto* image = bar->gameObject().GetComponent<engine::Image>())
            image->fillAmount = inventory->GetFillPercentageOfInventory();
    if (engine::Transform* label = buttons.Find("InventoryButton/Text"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->text = inventory->GetFillPercentageText();
}

void CanvasManager::SwitchToScoreButton() {
    if (!sideButtons_) return;
    if (engine::Transform* missions = sideButtons_->transform().Find("MissionsButton"))
        missions->gameObject().SetActive(false);
    if (engine::Transform* score = sideButtons_->transform().Find("PlayerScoreButton"))
        score->gameObject().SetActive(true);
}

void CanvasManager::FinishedLastMission() {
    SwitchToScoreButton();
    ShowFinishWindow(true);
}

void CanvasManager::ShowFinishWindow(bool show) {
    if (show && !finishWindow && !finishWindowPrefab.empty()) {
        engine::Transform* parent = transform().parent();
        engine::Transform* map = parent ? parent->Find("Canvas-Map") : nullptr;
        if (engine::GameObject* made = engine::Instantiate(finishWindowPrefab, map ? map : parent))
            finishWindow = made->GetComponent<UI::Window>();
    }
    if (finishWindow) {
        if (show)
            finishWindow->Show();
        else
            finishWindow->Hide();
    }
    ToggleHUD(!show);
}

void CanvasManager::AQuestGotCompleted(const Missions::QuestSO& quest) {
    if (!stationStatusManager) return;
    stationStatusManager->UpdatePlanetIndicators();
    if (ChangesAStation(quest.questID)) stationStatusManager->ShowNotification();
}

}  // namespace Managers

namespace Managers {

void CanvasManager::ShowInteractButton(bool show, std::function<void()> action, ActionType type) {
    if (type != ActionType::Place && lastActionType == ActionType::Busy) return;  // Busy is sticky
    if (!interactButton) return;
    interactButton->gameObject().SetActive(show);
    interactButton->onClick.RemoveAllListeners();
    if (!show) return;
    lastActionType = type;
    if (action) interactButton->onClick.AddListener(std::move(action));
}

void CanvasManager::ShowHideJoystick(bool show) {
    if (virtualJoystick) virtualJoystick->SetActive(show);
}

void CanvasManager::ShowMissions(bool show) {
    if (missionWindow) {
        if (show)
            missionWindow->Show();
        else
            missionWindow->Hide();
    }
    AudioManager::PlayCue(show ? SFXType::Show : SFXType::Hide);
    ToggleHUD(!show);
}

void CanvasManager::ShowPicker(bool show, UI::Window* customizeWindow) {
    if (auto* raycaster = GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(!show);
    if (show) {
        AudioManager::PlayCue(SFXType::Show);
        if (customizeWindow) customizeWindow->Show();
    } else {
        if (customizeWindow) customizeWindow->Hide();
        AudioManager::PlayCue(SFXType::Hide);
    }
    if (hud) hud->SetActive(!show);
    if (sideButtons_) sideButtons_->SetActive(!show);
}

void CanvasManager::ShowPlayerScore(bool show) {
    if (!show) {
        if (playerScoreWindow) playerScoreWindow->Hide();
        ToggleHUD(true);
        return;
    }
    SwitchToScoreButton();
    const Api::GetPlayerScoreResponse& score = SaveLoad::gameData.myScore;
    if (score.Status && score.Result.communication >= 0) {
        if (!playerScoreWindow)
            if (engine::GameObject* made = MakeFromPrefab(playerScorePrefab, true))
                playerScoreWindow = made->GetComponent<UI::Window>();
        if (playerScoreWindow) playerScoreWindow->Show();  // the ratings join with the score screen
        ToggleHUD(false);
        return;
    }
    if (!okMessageWindow)
        if (engine::GameObject* made = MakeFromPrefab(okMessagePrefab, false))
            okMessageWindow = made->GetComponent<UI::OKWindow>();
    if (okMessageWindow) okMessageWindow->SetupMessage("score_not_ready");
}

engine::GameObject* CanvasManager::MakeFromPrefab(const std::string& prefab, bool underMapCanvas) {
    if (prefab.empty()) return nullptr;
    engine::Transform* parent = &transform();
    if (underMapCanvas)
        if (engine::Transform* outer = transform().parent())
            parent = outer->Find("Canvas-Map") ? outer->Find("Canvas-Map") : outer;
    return engine::Instantiate(prefab, parent);
}

}  // namespace Managers
