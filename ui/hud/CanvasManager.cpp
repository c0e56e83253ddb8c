#include "ui/hud/CanvasManager.h"

#include "core/GameManager.h"
#include "dialogue/DialogueSystem.h"
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "missions/PointsManager.h"

MARVOLT_COMPONENT(Managers::CanvasManager)

namespace Managers {

void CanvasManager::Awake() {
    if (instance && instance.Get() != this) engine::Destroy(&instance->gameObject());
    instance = this;
    if (engine::Transform* dialogue = transform().Find("Dialogue"))
        dialogueSystem_ = dialogue->gameObject().GetComponent<Dialogues::DialogueSystem>();
    if (engine::Transform* bar = transform().Find("SideButtons")) sideButtons_ = &bar->gameObject();
    ChangingScene(true);
    AfterAwake();
}

void CanvasManager::Start() { AfterStart(); }

void CanvasManager::ChangingScene(bool fadeIn) {
    engine::Transform* mask = transform().Find("CircleMask");
    if (mask == nullptr) return;
    if (auto* animator = mask->gameObject().GetComponent<engine::Animator>()) animator->Play(fadeIn ? "In" : "Out");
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

}  // namespace Managers
