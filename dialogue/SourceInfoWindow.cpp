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

void SourceInfoWindow::Finish() {
    if (Managers::CanvasManager::instance)
        Managers::CanvasManager::instance->ShowSourceInfoWindow(false, nullptr);
    else
        Hide();
    Managers::QuestsManager* quests =
        Managers::GameManager::instance ? Managers::GameManager::instance->GetQuestsManager() : nullptr;
    if (quest.Get() && quests)
        quests->playerQuests.AddDoneQuest(*quest.Get());
    else
        engine::Debug::LogWarning("The source-information window has no mission to record");
}

}  // namespace Dialogues
