#pragma once
// The analysis window of a sample: first the sample's picture and text ("firstWindow"), then the
// picture options ("answersWindow"), of which the player picks between minimumAnswers and
// maximumAnswers (picking one too many drops the oldest pick). Submitting logs the picks under
// the mission's id, waits two seconds and finishes the analysis; the picks are not marked right
// or wrong. Closing the window first ("Check_First_...") offers the sample again.
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/AnalyzeData.h"
#include "gameplay/Interactive_Analyze.h"
#include "ui/SelectableBtn.h"
#include "ui/Window.h"

namespace Dialogues {

class AnalyzeWindow : public UI::Window {
public:
    // Seconds the analysis takes after submitting.
    static constexpr float kAnalysisSeconds = 2;
    // Pixels between two option cells.
    static constexpr float kCellGap = 30;

    engine::Ref<UI::Window> firstWindow;
    engine::Ref<UI::Window> answersWindow;
    // The option cell (a SelectableBtn prefab) and where the cells go.
    std::string cell;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Button> analyze;
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::GameObject> waiting;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> text2;
    engine::Ref<engine::Text> selected;
    MARVOLT_FIELDS_WITH_BASE(AnalyzeWindow, UI::Window, firstWindow, answersWindow, cell, content, analyze, mainImage, waiting,
                             text, text2, selected)

    Gameplay::AnalyzeData analyzeData;
    std::vector<engine::Ref<UI::SelectableBtn>> allCells;
    // In the order of selection.
    std::vector<engine::Ref<UI::SelectableBtn>> selectedCells;
    engine::Ref<Gameplay::Interactive_Analyze> currentInteractive;

    void Show(Gameplay::Interactive_Analyze& interactive);
    void PrepareView();
    void ShowAnswers();
    void CheckObject();
    void OnSelectionChanged(UI::SelectableBtn& changed);
    void Analyze();
    void Hide() override;

private:
    // The name of the sample's mission asset, or empty.
    std::string MissionName() const;
    void MakeCells();
};

}  // namespace Dialogues
