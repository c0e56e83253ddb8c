/*
 * Draws the missions window: a list of mission buttons, and a details panel whose single start
 * button is bound anew for the mission shown. Show has SetupMissions rebuild the rows; a row's
 * click leads to SetupDetailsPanel, which fills the panel, compares the required items with the
 * inventory and lets BindStartAction decide what the button does, if it appears at all. Which
 * missions are done comes from QuestsManager and decides the order, the look and the presence of
 * rows. AfterAwake must have found the two panels first, since switching and the details lookups
 * go through them.
 */
#include "ui/hud/MissionsWindow.h"

#include <string>
#include <utility>
#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/PlacebleObject.h"
#include "inventory/InventoryManager.h"
#include "localization/LocalizationManager.h"
#include "missions/QuestSO.h"
#include "missions/QuestsManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Managers::MissionsWindow)
MARVOLT_METHODS(Managers::MissionsWindow, SwitchToDetails, SwitchToMain, Close)

namespace Managers {
namespace {

using Missions::QuestID;
using Missions::QuestSO;

// Accepts null, so the result of a Find can be passed in without a check of its own.
template <typename T>
T* ComponentAt(engine::Transform* at) {
    return at ? at->gameObject().GetComponent<T>() : nullptr;
}

template <typename T>
T* ComponentBelow(engine::Transform* at) {
    return at ? at->gameObject().GetComponentInChildren<T>(true) : nullptr;
}

// Without a localization manager the raw key is shown.
std::string Localized(std::string_view key) {
    LocalizationManager* texts = LocalizationManager::instance.Get();
    return texts ? texts->GetLocalizedTextValue(key, key) : std::string(key);
}

// Rows made by an earlier show go at once from the layout and the pointer's reach; the world
// frees them at the end of the frame.
void ClearChildren(engine::Transform& parent) {
    while (parent.childCount() > 0) {
        engine::GameObject& child = parent.GetChild(parent.childCount() - 1)->gameObject();
        child.SetActive(false);
        // Detaching is what lowers childCount and ends the loop; Destroy alone frees the row only
        // later, and the loop would keep finding it.
        child.transform().SetParent(nullptr);
        engine::Destroy(&child);
    }
}

// Rows run from the right, as the Arabic text reads; each keeps its authored place's margin.
void PlaceInRow(engine::GameObject& row, int index) {
    auto* rect = row.GetComponent<engine::RectTransform>();
    if (!rect) return;
    constexpr float kGap = 20;
    // With an authored x of -10 and a width of 100, rows 0, 1 and 2 stand at -10, -130 and -250.
    rect->anchoredPosition = {rect->anchoredPosition.x - float(index) * (rect->sizeDelta.x + kGap), rect->anchoredPosition.y};
}

void CloseThisWindow() {
    if (CanvasManager::instance) CanvasManager::instance->ShowMissions(false);
}

void GoToMission(const QuestSO& quest) {
    if (GameManager::instance) GameManager::instance->GoToMission(&quest);
}

}  // namespace

void MissionsWindow::AfterAwake() {
    engine::Transform* panel = transform().Find("Panel");
    mainWindow = ComponentAt<UI::Window>(panel ? panel->Find("MainPanel") : nullptr);
    detailsWindow = ComponentAt<UI::Window>(panel ? panel->Find("DetailsPanel") : nullptr);
    // Looked up after detailsWindow is set, because DetailsChild searches below it and gives null
    // without it.
    missionStartButton = ComponentAt<engine::Button>(DetailsChild("ChooseButton"));
    if (!mainWindow || !detailsWindow)
        engine::Debug::LogWarning("MissionsWindow: Panel/MainPanel or Panel/DetailsPanel is missing");
}

engine::Transform* MissionsWindow::DetailsChild(std::string_view path) const {
    return detailsWindow ? detailsWindow->transform().Find(path) : nullptr;
}

// Asked for afresh at each use. It is null without a game manager; then no mission counts as done
// and the list comes out empty.
QuestsManager* MissionsWindow::Quests() { return GameManager::instance ? GameManager::instance->GetQuestsManager() : nullptr; }

bool MissionsWindow::IsDone(const QuestSO& quest) const {
    const QuestsManager* quests = Quests();
    return quests && quests->playerQuests.IsDone(quest);
}

void MissionsWindow::Show() {
    // A window last left on its details reopens on the list. This must come before SetupMissions,
    // which may open the details itself for an unfinished PlantFlag; in the other order they would
    // be shut again.
    if (detailsWindow && detailsWindow->IsCanvasEnabled()) ShowPanels(false, true);
    SetupMissions();
    UI::Window::Show();
}

void MissionsWindow::Show(int questID) {
    SetupMissions();
    Show();
    const QuestsManager* quests = Quests();
    // The details come last because Show would switch an open details panel back to the list. They
    // are swapped in instantly, as the window is only just appearing. An unknown identifier logs a
    // warning and leaves what Show put up.
    SetupDetailsPanel(quests ? quests->GetQuest(QuestID(questID)) : nullptr, true);
}

// --- the list ------------------------------------------------------------------------------

std::vector<const QuestSO*> MissionsWindow::GetViewQuests() const {
    std::vector<const QuestSO*> open, done;
    const QuestsManager* quests = Quests();
    const Missions::QuestList* catalogue = quests ? quests->questList.Get() : nullptr;
    if (!catalogue) return open;
    for (const auto& ref : catalogue->quests)
        if (const QuestSO* quest = ref.Get()) (IsDone(*quest) ? done : open).push_back(quest);
    // Missions still to play come first, and each group keeps the catalogue's order: A done, B
    // open, C done, D open gives B, D, A, C.
    open.insert(open.end(), done.begin(), done.end());
    return open;
}

void MissionsWindow::SetupMissions() {
    AudioManager::PlayCue(SFXType::Show);
    if (!content) {
        engine::Debug::LogWarning("MissionsWindow has no content; the list is not drawn");
        return;
    }
    ClearChildren(content->transform());
    int made = 0;
    for (const QuestSO* quest : GetViewQuests()) {
        // A mission stays out of the list until its required mission is done. A requirement that
        // is set but yields no mission hides it too, rather than counting as met. Skipped missions
        // do not advance the row index, so no gaps appear.
        if (quest->requiredQuest.IsSet() && (!quest->requiredQuest.Get() || !IsDone(*quest->requiredQuest.Get()))) continue;
        // An unfinished flag mission opens its details without a click; its row is still added to
        // the list.
        if (quest->questID == QuestID::PlantFlag && !IsDone(*quest)) SetupDetailsPanel(quest, false);
        AddMissionButton(*quest, made++);
    }
    // Three rows give three button heights plus kListMargin. AddMissionButton starts the first row
    // half a margin down, which leaves the other half below the last.
    content->sizeDelta = {content->sizeDelta.x, kButtonHeight * float(made) + kListMargin};
}

void MissionsWindow::AddMissionButton(const QuestSO& quest, int index) {
    engine::GameObject* made = engine::Instantiate(missionButtonPrefab, &content->transform());
    if (!made) return;
    made->name = fmt::format("Mission{}", index);
    if (auto* rect = made->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = {rect->anchoredPosition.x, -(kListMargin / 2 + kButtonHeight * float(index))};
    if (auto* label = made->GetComponentInChildren<engine::Text>(true)) label->text = Localized(quest.questTitle);
    auto* check = ComponentAt<engine::Image>(made->transform().Find("Check"));
    auto* button = made->GetComponent<engine::Button>();
    if (IsDone(quest)) {
        // A done mission's button takes no clicks and gets no listener below, so its details
        // cannot be opened from the list.
        if (button) button->interactable = false;
        if (check) check->sprite = on;
        // Greyed, so that the missions still to play stand out.
        if (auto* face = made->GetComponent<engine::Image>()) face->color = kDoneColor;
        return;
    }
    if (check) check->sprite = off;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The listener keeps the mission's address, not a copy, so the catalogue's mission has to
    // outlive the row.
    button->onClick.AddListener([this, q = &quest] { SetupDetailsPanel(q, false); });
}

// --- the details panel ---------------------------------------------------------------------

void MissionsWindow::SetupDetailsPanel(const QuestSO* quest, bool instantShow) {
    if (!quest) {
        engine::Debug::LogWarning("MissionsWindow: no such mission to show");
        return;
    }
    if (auto* title = ComponentAt<engine::Text>(DetailsChild("Title/TitleText"))) title->text = Localized(quest->questTitle);
    if (engine::Transform* picture = DetailsChild("MissionImage")) {
        picture->gameObject().SetActive(!quest->questImage.empty());  // no picture rather than a blank square
        if (auto* image = picture->childCount() > 0 ? ComponentAt<engine::Image>(picture->GetChild(0)) : nullptr)
            image->sprite = quest->questImage;
    }
    if (auto* details = ComponentBelow<engine::Text>(DetailsChild("Details"))) details->text = Localized(quest->questTextKey);
    // Drops the action bound for the mission shown before; with no action given, only the label is
    // set.
    SetStartButton("start", nullptr);
    const bool allMet = ShowRequirements(*quest);
    // Hidden by default and before BindStartAction: SetStartButton switches the button on only
    // when it is given an action, so a mission with nothing to start, or with items lacking, shows
    // none.
    if (missionStartButton) missionStartButton->gameObject().SetActive(false);
    BindStartAction(*quest, allMet);
    ShowPanels(true, instantShow);
    AudioManager::PlayCue(SFXType::Click);
}

bool MissionsWindow::ShowRequirements(const QuestSO& quest) {
    engine::Transform* list = DetailsChild("Requirements List");
    // With no place to draw rows the inventory is not consulted, and only a mission that requires
    // nothing counts as met.
    if (!list) return quest.requiredItems.list.empty();
    ClearChildren(*list);
    if (auto* frame = list->gameObject().GetComponent<engine::Image>()) frame->SetEnabled(!quest.requiredItems.list.empty());
    const GameManager* game = GameManager::instance.Get();
    const Inventory::InventoryManager* inventory = game ? game->GetinventoryManager() : nullptr;
    bool allMet = true;
    int index = 0;
    for (const auto& [item, number] : quest.requiredItems.list) {
        const Inventory::InventoryItem* definition = item.Get();
        // An item that cannot be resolved, or a missing inventory, counts as none held: a need of
        // 3 then reads "0/3" and is not met.
        const int have = definition && inventory ? inventory->GetItemCount(*definition) : 0;
        // Judged before the row is made, so a row that fails to appear still counts in the result.
        // A mission without requirements ends as met.
        allMet = allMet && have >= number;
        engine::GameObject* row = engine::Instantiate(missionRequirementPrefab, list);
        if (!row) continue;
        PlaceInRow(*row, index++);
        if (auto* image = ComponentAt<engine::Image>(row->transform().Find("Req. Image")))
            image->sprite = definition ? definition->uiDisplay : std::string();
        if (auto* count = ComponentAt<engine::Text>(row->transform().Find("Req. Number")))
            count->text = fmt::format("{}/{}", have, number);
    }
    return allMet;
}

// Rebinds the start button. Listeners are cleared even when no action follows, and the button is
// made visible only with an action.
void MissionsWindow::SetStartButton(const std::string& textKey, std::function<void()> action) {
    if (!missionStartButton) return;
    if (auto* label = missionStartButton->gameObject().GetComponentInChildren<engine::Text>(true))
        label->text = Localized(textKey);
    missionStartButton->onClick.RemoveAllListeners();
    if (!action) return;
    // A button never carries two actions: the listeners go before the action runs.
    missionStartButton->onClick.AddListener([this, action = std::move(action)] {
        if (missionStartButton) missionStartButton->onClick.RemoveAllListeners();
        action();
    });
    missionStartButton->gameObject().SetActive(true);
}

void MissionsWindow::BindStartAction(const QuestSO& quest, bool allMet) {
    const QuestSO* q = &quest;
    // Building missions are recognised by QuestsManager and settled before the switch; with items
    // lacking, the button simply stays hidden.
    if (Managers::QuestsManager::IsBuildingQuest(quest.questID)) {
        if (allMet)
            SetStartButton("get_box", [q] {
                GoToMission(*q);
                CloseThisWindow();
            });
        return;
    }
    switch (quest.questID) {
        case QuestID::PlantFlag:
            // The flag can be started only from the Planet1 scene; in any other the panel
            // describes the mission without a start button.
            if (allMet && engine::SceneManager::GetActiveScene().name() == SaveLoad::Planet1SceneName)
                SetStartButton("start", [this, q] { StartFlagPlacement(*q); });
            return;
        // allMet plays no part here: the button leads to the mission whatever the inventory holds.
        case QuestID::DeliverSeeds: AskSourceThenDeliverSeeds(quest); return;
        default: return;  // the panel only tells what to do
    }
}

void MissionsWindow::AskSourceThenDeliverSeeds(const QuestSO& quest) {
    const QuestSO* q = &quest;
    auto deliver = [q] {
        CloseThisWindow();
        GoToMission(*q);
    };
    const QuestsManager* quests = Quests();
    const QuestSO* source = quests ? quests->GetQuest(QuestID::InfoSource) : nullptr;
    CanvasManager* hud = CanvasManager::instance.Get();
    // The source question is skipped when InfoSource is done, when the catalogue does not have it,
    // or when there is no HUD to ask it; the button is then bound straight away.
    if (!source || IsDone(*source) || !hud) {
        SetStartButton("get_seeds", deliver);
        return;
    }
    // The missions window makes way for the source window, whose callback brings it back.
    CloseThisWindow();
    hud->ShowSourceInfoWindow(true, [this, deliver] {
        // The window has to be shown again before the panels are switched, because showing it
        // turns an open details panel back to the list. The button is bound last, so that nothing
        // done on reopening replaces its action.
        if (CanvasManager::instance) CanvasManager::instance->ShowMissions(true);
        ShowPanels(true, true);
        SetStartButton("get_seeds", deliver);
    });
}

void MissionsWindow::StartFlagPlacement(const QuestSO& quest) {
    // The window closes in both cases; without a placement object only the warning tells why no
    // flag appears.
    if (Gameplay::PlacebleObject* placement = Gameplay::PlacebleObject::instance.Get()) placement->StartPlacing(quest, nullptr);
    else engine::Debug::LogWarning("The scene has no placement object; the flag cannot be placed");
    CloseThisWindow();
}

void MissionsWindow::ShowPanels(bool details, bool instant) {
    // One flag picks the direction: details true goes from list to details, false goes back. A
    // panel that was not found is passed over, and the other is still switched.
    UI::Window* from = details ? mainWindow.Get() : detailsWindow.Get();
    UI::Window* to = details ? detailsWindow.Get() : mainWindow.Get();
    // The instant way is for swaps made while the whole window is being opened, where the player
    // should not see one panel give way to the other.
    if (instant) {
        if (from) from->EditorHide();
        if (to) to->EditorShow();
        return;
    }
    if (from) from->Hide();
    if (to) to->Show();
}

void MissionsWindow::SwitchToDetails() {
    AudioManager::PlayCue(SFXType::Show);
    ShowPanels(true, false);
}

void MissionsWindow::SwitchToMain() {
    AudioManager::PlayCue(SFXType::Hide);
    ShowPanels(false, false);
}

// Closing goes through CanvasManager rather than hiding the window here, because on the planet HUD
// ShowMissions(false) also brings the controls back.
void MissionsWindow::Close() { CloseThisWindow(); }

}  // namespace Managers
