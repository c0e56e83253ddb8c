/*
 * Runs one sample analysis from opening to submission. Show takes the interactive's data, rebuilds
 * the option cells and marks the player busy. Each cell reports its toggles to OnSelectionChanged,
 * which keeps selectedCells in pick order and switches the submit button. Analyze logs the checked
 * cells and, after a delay, tells the interactive that it has finished. Both CheckObject and
 * Analyze end in Hide, which releases the player that Show made busy.
 */
#include "dialogue/AnalyzeWindow.h"

#include <algorithm>

#include "api/API_Handler.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameObjExt.h"
#include "core/OBJExt.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "localization/LocalizationManager.h"
#include "ui/RowLayout.h"

MARVOLT_COMPONENT(Dialogues::AnalyzeWindow)
MARVOLT_METHODS(Dialogues::AnalyzeWindow, ShowAnswers, CheckObject, Analyze)

namespace Dialogues {

// One picked option as the analysis log carries it.
struct AnalysisChoice {
    int ID = 0;
    std::string choiceName;
    MARVOLT_FIELDS(AnalysisChoice, ID, choiceName)
};

namespace {

using Managers::AudioManager;
using Managers::SFXType;

Gameplay::PlayerMover* Mover() {
    Gameplay::PlayerManager* player =
        Managers::GameManager::instance ? Managers::GameManager::instance->GetCurrentPlayer() : nullptr;
    return player ? player->PlayerMover() : nullptr;
}

std::string Localized(const std::string& key) {
    return Managers::LocalizationManager::instance ? Managers::LocalizationManager::instance->GetLocalizedTextValue(key, "")
                                                   : std::string();
}

}  // namespace

// Without an interactive or a quest the name is empty, so the logged action is a bare "Started_"
// or "Check_First_".
std::string AnalyzeWindow::MissionName() const {
    return currentInteractive && currentInteractive->quest ? currentInteractive->quest->id : std::string();
}

void AnalyzeWindow::Show(Gameplay::Interactive_Analyze& interactive) {
    if (firstWindow) firstWindow->EditorShow();
    if (answersWindow) answersWindow->EditorHide();
    // Set before the rest because PrepareView builds from analyzeData and MissionName reads
    // currentInteractive.
    currentInteractive = &interactive;
    analyzeData = interactive.data;
    PrepareView();
    UI::Window::Show();
    AudioManager::PlayCue(SFXType::Popup);
    if (Gameplay::PlayerMover* mover = Mover()) mover->PlayerBusy(true, interactive.transform().position());
    Api::API_Handler::LogActionEmpty("Started_" + MissionName());
}

void AnalyzeWindow::PrepareView() {
    if (waiting) waiting->SetActive(false);
    // Stays off until OnSelectionChanged has counted enough picks.
    if (analyze) analyze->interactable = false;
    selectedCells.clear();
    if (selected) selected->text = analyzeData.maximumAnswers > 1 ? Localized("vehicle_analyze_count") : std::string();
    if (mainImage) mainImage->sprite = analyzeData.image;
    if (text) text->text = Localized(analyzeData.details);
    if (text2) text2->text = Localized(analyzeData.details);
    MakeCells();
}

void AnalyzeWindow::MakeCells() {
    allCells.clear();
    if (!content) return;
    Helpers::GameObjExt::RemoveAllChildren(*content);
    std::vector<engine::GameObject*> row;
    for (size_t i = 0; i < analyzeData.options.size(); ++i) {
        engine::GameObject* made = engine::Instantiate(cell, &content->transform());
        auto* option = made ? made->GetComponent<UI::SelectableBtn>() : nullptr;
        if (!option) {
            engine::Debug::LogErrorf("The analysis cell \"{}\" has no SelectableBtn", cell);
            // Ends the loop at the first bad cell; the cells made before it stay in allCells and
            // are still laid out.
            break;
        }
        row.push_back(made);
        const std::string& sprite = analyzeData.options[i];
        const std::string name = i < analyzeData.optionsNames.size() ? analyzeData.optionsNames[i] : std::string();
        // The ID is the option's index, which Analyze later logs with the name.
        option->SetID(int(i));
        // Keeps what follows the last slash, so "a/b/rock" gives "Item rock". Without a slash
        // find_last_of returns npos, and npos + 1 wraps to 0, which keeps the whole string.
        made->name = "Item " + sprite.substr(sprite.find_last_of('/') + 1);
        option->choiceName = name;
        if (option->nameText) option->nameText->text = name;
        option->SetImage(sprite);
        engine::Ref<AnalyzeWindow> self = this;
        option->onSelectionChanged = [self](UI::SelectableBtn& changed) {
            if (self) self->OnSelectionChanged(changed);
        };
        allCells.emplace_back(option);
    }
    UI::RowLayout::RightToLeft(row, kCellGap);
}

void AnalyzeWindow::ShowAnswers() {
    if (firstWindow) firstWindow->Hide();
    if (answersWindow) answersWindow->Show();
    AudioManager::PlayCue(SFXType::Popup);
}

void AnalyzeWindow::OnSelectionChanged(UI::SelectableBtn& changed) {
    AudioManager::PlayCue(SFXType::PopupChoice);
    // Erasing before appending holds each cell in the list at most once and puts a fresh pick
    // last; dead references go too.
    std::erase_if(selectedCells, [&changed](const engine::Ref<UI::SelectableBtn>& c) { return !c || c.Get() == &changed; });
    if (changed.isChecked) selectedCells.emplace_back(&changed);
    // With a maximum of 2 and picks A, B, then C, the list is briefly A, B, C; the click on A
    // re-enters here, leaves B, C and sets the button again.
    if (analyze) analyze->interactable = int(selectedCells.size()) >= analyzeData.minimumAnswers;
    // One pick too many: the oldest is clicked off, which comes back through this same rule.
    if (int(selectedCells.size()) > analyzeData.maximumAnswers) selectedCells.front()->OnClick();
}

void AnalyzeWindow::Analyze() {
    if (waiting) waiting->SetActive(true);
    AudioManager::PlayCue(SFXType::Confirm);
    // Collected from allCells, so the picks are logged in option order, not in the order of
    // selection.
    std::vector<AnalysisChoice> picks;
    for (const auto& c : allCells)
        if (c && c->isChecked) picks.push_back({c->ID, c->choiceName});
    const Missions::QuestSO* mission = currentInteractive ? currentInteractive->quest : nullptr;
    Api::API_Handler::LogActionList(mission ? Missions::ToString(mission->questID) : std::string("None"), picks);
    engine::Ref<AnalyzeWindow> self = this;
    // The window may be gone when the delay ends, hence the test of self. FinishedAnalysis runs
    // before Hide, which calls ClosingWindow on the same interactive.
    Helpers::OBJExt::PostDelay(*this, kAnalysisSeconds, [self] {
        if (!self) return;
        AudioManager::PlayCue(SFXType::SearchComplete);
        if (self->waiting) self->waiting->SetActive(false);
        if (self->currentInteractive) self->currentInteractive->FinishedAnalysis();
        self->Hide();
    });
}

void AnalyzeWindow::CheckObject() {
    Api::API_Handler::LogActionEmpty("Check_First_" + MissionName());
    Hide();
}

void AnalyzeWindow::Hide() {
    // Qualified, since a plain Hide() here would call this override again.
    UI::Window::Hide();
    if (Gameplay::PlayerMover* mover = Mover()) mover->PlayerBusy(false);
    if (currentInteractive) currentInteractive->ClosingWindow();
    AudioManager::PlayCue(SFXType::Cancel);
}

}  // namespace Dialogues
