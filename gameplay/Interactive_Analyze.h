#pragma once
// A sample to analyse (a plane part, an old vehicle): the interact button opens the planet HUD's
// analysis window on it; a submitted analysis completes its mission and the sample can no longer
// be touched. Closing the window before that offers the sample again.
#include "engine/data/Reflect.h"
#include "gameplay/AnalyzeData.h"
#include "gameplay/Interactive.h"

namespace Gameplay {

class Interactive_Analyze : public Interactive {
public:
    AnalyzeData data;
    MARVOLT_FIELDS_WITH_BASE(Interactive_Analyze, Interactive, data)

    void OnBubbleClicked() override;
    // The analysis was submitted: the mission is carried out.
    void FinishedAnalysis();
    // The analysis window closed.
    void ClosingWindow();
    // The quest markers and the trigger volume: shown, the sample can be touched.
    void ShowQuestIndicator(bool show);

protected:
    void AfterStart() override;
};

}  // namespace Gameplay
