/*
 * Runs the planet scene's HUD: start-up brings in the music, the battery check and, offline,
 * whatever the finished missions call for; later calls open windows, flash the camera and track
 * placed mission objects. The emergency flag ties the parts together: TriggerEmergency sets it,
 * ShowMissions reads it to open on the greenhouse delivery, and LowBatteryAlert reads it to keep
 * the alert lit. AfterAwake finds the alert object before AfterStart launches the routine that
 * switches it.
 */
#include "ui/hud/GameCanvasManager.h"

#include "api/API_Handler.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/OBJExt.h"
#include "core/SaveLoad.h"
#include "dialogue/Dialogue.h"
#include "dialogue/DialogueSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "gameplay/PlayerMover.h"
#include "missions/QuestSO.h"
#include "missions/QuestsManager.h"
#include "multiplayer/MultiPlayerManager.h"
#include "ui/hud/PlanetSetup.h"

MARVOLT_COMPONENT(Managers::GameCanvasManager)
MARVOLT_METHODS(Managers::GameCanvasManager, ReturnToBase)

namespace Managers {

void GameCanvasManager::AfterAwake() {
    if (!GameManager::instance) {
        // The scene was opened on its own: the game starts from its first scene.
        engine::SceneManager::LoadScene(SaveLoad::splashSceneName);
        return;
    }
    instantiatedQuests_.clear();
    CanvasManager::AfterAwake();
    if (engine::Transform* alert = transform().Find("BatteryAlert")) batteryAlert = &alert->gameObject();
    GameManager::instance->inBase = false;
}

void GameCanvasManager::AfterStart() {
    // Without a GameManager, AfterAwake has only asked for the first scene and set nothing up, so
    // nothing here may run; the dereference below relies on this check too.
    if (!GameManager::instance) return;
    if (AudioManager::instance) AudioManager::instance->MusicPlay();
    StartRoutine(LowBatteryAlert());
    const bool online = engine::SceneManager::GetActiveScene().name() == SaveLoad::MultiPlayerSceneName;
    LogStartPlaying(online);
    if (online) return;
    GameManager& game = *GameManager::instance;
    if (game.IsBuildMission() || game.IsDeliverMission())
        ShowInteractButton(
            true, [this] { CancelBuildMission(); }, ActionType::Busy);
    QuestsManager* quests = game.GetQuestsManager();
    if (!quests) return;
    // A mission the catalogue does not know counts as not done.
    auto done = [quests](Missions::QuestID id) {
        const Missions::QuestSO* quest = quests->GetQuest(id);
        return quest && quests->playerQuests.IsDone(*quest);
    };
    if (done(Missions::QuestID::LockedBox)) SwitchToScoreButton();
    // The emergency is worked out from the two missions at each start of the scene, so a player
    // who leaves halfway finds it in force again as long as the greenhouse delivery is not done.
    if (done(Missions::QuestID::DeliverAirToBase) && !done(Missions::QuestID::DeliverAirToGreenhouse)) TriggerEmergency(true);
    PlanetSetup(*this, *quests).Run();
}

// An online start with no room manager still logs the same keys, with an empty RoomID and level 0.
void GameCanvasManager::LogStartPlaying(bool online) {
    std::vector<std::pair<std::string, std::string>> data{{"Type", online ? "Online" : "Offline"}};
    if (online) {
        const MultiPlayerManager* rooms = MultiPlayerManager::instance.Get();
        data.emplace_back("RoomID", rooms ? rooms->CurrentRoomIdentifier() : std::string());
        data.emplace_back("Level", std::to_string(rooms ? rooms->RoomLevel() : 0));
    }
    Api::API_Handler::LogActionDictionary("startPlaying", data);
}

engine::Routine GameCanvasManager::LowBatteryAlert() {
    for (;;) {
        // Waiting before the checks suspends every pass, so the continue below cannot spin the
        // loop within one frame when there is no alert object.
        co_await engine::Wait(1.0);
        if (!batteryAlert) continue;
        // A charged battery does not put the alert out during the emergency; once the flag is
        // cleared, the next check does, about a second later at most.
        if (isLowBattery) {
            if (!batteryAlert->activeSelf()) batteryAlert->SetActive(true);
        } else if (batteryAlert->activeSelf() && !emergency) {
            batteryAlert->SetActive(false);
        }
    }
}

void GameCanvasManager::ShowMissions(bool show) {
    if (show) {
        if (missionWindow) {
            if (emergency) missionWindow->Show(int(Missions::QuestID::DeliverAirToGreenhouse));
            else missionWindow->Show();
        }
        AudioManager::PlayCue(SFXType::Show);
        ToggleHUD(false);
        return;
    }
    if (missionWindow) missionWindow->Hide();
    AudioManager::PlayCue(SFXType::Hide);
    ToggleHUD(true);
}

// The battery and the counters: what the emergency takes off the screen. The joystick, the
// turning area and the interact button stay, or the air could never reach the greenhouse.
void GameCanvasManager::ShowGauges(bool show) {
    if (!hud) return;
    for (const char* gauge : {"Energy", "Counters"})
        if (engine::Transform* found = hud->transform().Find(gauge)) found->gameObject().SetActive(show);
}

void GameCanvasManager::ReturnToBase() {
    if (GameManager::instance) GameManager::instance->ReturnToBase();
}

void GameCanvasManager::AddToInstantiatedQuests(Missions::QuestID id, engine::GameObject* object) {
    // The first registration wins. To put another object under the same identifier, call
    // DestroyInstantiatedQuestObject first, which erases the entry.
    if (IsInstantiatedQuest(id)) {
        engine::Debug::LogWarningf("A mission object for {} is registered already; the new one is not", ToString(id));
        return;
    }
    instantiatedQuests_[id] = object;
}

bool GameCanvasManager::IsInstantiatedQuest(Missions::QuestID id) const { return instantiatedQuests_.contains(id); }

engine::GameObject* GameCanvasManager::InstantiatedQuest(Missions::QuestID id) const {
    const auto it = instantiatedQuests_.find(id);
    // Null means either no entry or an entry whose reference is empty; IsInstantiatedQuest tells
    // them apart, as it is true for the second.
    return it == instantiatedQuests_.end() ? nullptr : it->second.Get();
}

void GameCanvasManager::DestroyInstantiatedQuestObject(Missions::QuestID id) {
    const auto it = instantiatedQuests_.find(id);
    if (it == instantiatedQuests_.end()) {
        engine::Debug::LogErrorf("Key({}) not found", ToString(id));
        return;
    }
    // The entry is erased even when its reference is already empty, which frees the identifier for
    // a new object.
    if (engine::GameObject* object = it->second.Get()) engine::Destroy(object);
    instantiatedQuests_.erase(it);
}

void GameCanvasManager::TriggerEmergency(bool on) {
    Gameplay::PlayerMover* mover = Mover();
    if (on) {
        // The missions window comes up at once, over a HUD hidden as for any window.
        if (hud) hud->SetActive(false);
        ShowGauges(false);
        if (mover) {
            mover->freeMoving = true;
            mover->speed = kEmergencySpeed;
        }
        emergency = true;
        if (batteryAlert) batteryAlert->SetActive(true);
        if (missionWindow) missionWindow->Show(int(Missions::QuestID::DeliverAirToGreenhouse));
        return;
    }
    // The alert is not touched in this branch: clearing the flag lets LowBatteryAlert put it out,
    // unless the battery is low.
    emergency = false;
    ShowGauges(true);
    if (mover) {
        mover->speed = kAfterEmergencySpeed;
        mover->freeMoving = false;
    }
    Api::API_Handler::LogActionEmpty("Finish_EmergencyMission");
}

engine::Routine GameCanvasManager::CameraFlash(float waitBefore) {
    // The interact button goes before the wait, and goes even when there is no flash image to
    // show.
    ShowInteractButton(false, nullptr, ActionType::Collect);
    co_await engine::Wait(waitBefore);
    if (!flash) co_return;
    // The alpha is zeroed before the object is switched on, or the image could appear with the
    // colour left by an earlier flash.
    flash->color = {1, 1, 1, 0};
    flash->gameObject().SetActive(true);
    AudioManager::PlayCue(SFXType::SearchComplete);
    // The alpha grows by 10 a second. With frames of 0.03 s it takes 0, 0.3, 0.6 and 0.9, and the
    // last of these is the value held below.
    for (float t = 0; t < 1; t += 10 * engine::Time::deltaTime()) {
        flash->color.a = t;
        co_await engine::NextFrame();
    }
    co_await engine::Wait(0.1);
    // The fade starts from full white and loses 2.5 a second: frames of 0.1 s give 1, 0.75, 0.5
    // and 0.25. The last alpha drawn is above zero, so the object has to be switched off after the
    // loop.
    for (float t = 1; t > 0; t -= 2.5f * engine::Time::deltaTime()) {
        flash->color.a = t;
        co_await engine::NextFrame();
    }
    flash->gameObject().SetActive(false);
}

void GameCanvasManager::ShowQuestionWindow(Gameplay::Interactive_Robot& asker) {
    if (questionWindow) questionWindow->SetQuestion(asker);
    else engine::Debug::LogWarning("The planet HUD has no question window");
}

void GameCanvasManager::ShowAnalyzeWindow(Gameplay::Interactive_Analyze& sample) {
    if (analyzeWindow) analyzeWindow->Show(sample);
    else engine::Debug::LogWarning("The planet HUD has no analysis window");
}

void GameCanvasManager::ShowFeelingWindow(bool show) {
    if (show) {
        if (feelingWindow) feelingWindow->Show();
    } else {
        if (feelingWindow) feelingWindow->Hide();
        // After the feeling comes the way to the locked box.
        Helpers::OBJExt::PostDelay(*this, engine::Time::fixedDeltaTime(), [this] {
            // The dialogue system is looked up when the delay ends, not when the window closes, so
            // having none by then just means no line is spoken.
            if (Dialogues::DialogueSystem* box = GetDialogueSystem())
                box->SetDialogue(Dialogues::Dialogue::OneLine("before_puzzle_box", false));
        });
    }
    ToggleHUD(!show);
}

}  // namespace Managers
