#include "dialogue/SourceInfoWindow.h"

#include "core/GameManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "missions/QuestsManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Dialogues::SourceInfoWindow)

namespace Dialogues {

std::vector<engine::Toggle*> SourceInfoWindow::Toggles() const {
    std::vector<engine::Toggle*> toggles;
    for (const auto& t : {expertToggle, journalToggle, socialMediaToggle})
        if (t) toggles.push_back(t.Get());
    return toggles;
}

// The answer is recorded before the window goes: hiding it runs the callback that shows the
// missions window again, and that list must already show the question done.
void SourceInfoWindow::Finish() {
    Managers::QuestsManager* quests =
        Managers::GameManager::instance ? Managers::GameManager::instance->GetQuestsManager() : nullptr;
    if (quest.Get() && quests) quests->playerQuests.AddDoneQuest(*quest.Get());
    else engine::Debug::LogWarning("The source-information window has no mission to record");
    if (Managers::CanvasManager::instance) Managers::CanvasManager::instance->ShowSourceInfoWindow(false, nullptr);
    else Hide();
}

}  // namespace Dialogues
