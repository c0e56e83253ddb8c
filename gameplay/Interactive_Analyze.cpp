/*
 * Hands a pressed sample to the analysis window and handles the two ways back. FinishedAnalysis
 * completes the mission and retires the sample; ClosingWindow offers it again unless it is
 * finished.
 */
#include "gameplay/Interactive_Analyze.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "missions/QuestsManager.h"
#include "ui/hud/GameCanvasManager.h"

MARVOLT_COMPONENT(Gameplay::Interactive_Analyze)

namespace Gameplay {

void Interactive_Analyze::AfterStart() {
    // Start prefers a mission that is not done, so a done one here means the whole list is done.
    if (quest && IsDone(*quest)) ShowQuestIndicator(false);
}

void Interactive_Analyze::OnBubbleClicked() {
    EnableBubble(false);
    if (auto* planet = dynamic_cast<Managers::GameCanvasManager*>(Managers::CanvasManager::instance.Get()))
        planet->ShowAnalyzeWindow(*this);
    else
        engine::Debug::LogWarning("The sample needs the planet HUD's analysis window");
}

void Interactive_Analyze::FinishedAnalysis() {
    if (!quest || !questsManager) {
        engine::Debug::LogWarningf("{}: an analysis without a mission to complete", gameObject().name);
        return;
    }
    engine::Ref<Interactive_Analyze> self = this;
    // The sample is retired from the completion callback; until that runs it stays unfinished and
    // ClosingWindow can offer it again.
    questsManager->DoQuest(*this, *quest, [self] {
        if (!self) return;
        self->InteractionDone();
        self->ShowQuestIndicator(false);
    }, nullptr);
}

void Interactive_Analyze::ClosingWindow() {
    if (!finished) EnableBubble(true);
}

void Interactive_Analyze::ShowQuestIndicator(bool show) {
    ShowMarkersAndVolume(show);
}

}  // namespace Gameplay
