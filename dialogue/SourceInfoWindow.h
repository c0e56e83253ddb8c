#pragma once
// Where would you learn how to plant the seeds? An expert, a science journal or social media;
// logged as "ChooseInfoSource", and answering records the window's mission as done.
#include "dialogue/ReflectionWindow.h"
#include "engine/data/AssetRef.h"
#include "missions/QuestSO.h"

namespace Dialogues {

class SourceInfoWindow : public ReflectionWindow {
public:
    // The mission completed by answering.
    engine::AssetRef<Missions::QuestSO> quest;
    engine::Ref<engine::Toggle> expertToggle, journalToggle, socialMediaToggle;
    MARVOLT_FIELDS_WITH_BASE(SourceInfoWindow, ReflectionWindow, quest, expertToggle, journalToggle, socialMediaToggle)

protected:
    std::vector<engine::Toggle*> Toggles() const override;
    const char* ActionType() const override { return "ChooseInfoSource"; }
    void Finish() override;
};

}  // namespace Dialogues
