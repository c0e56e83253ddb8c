#pragma once
// The missions window: a list of the missions the player can see and a details panel with the
// mission's title, picture, description, needed items (have/need) and a start button whose
// action depends on the mission.
//
// The list holds every mission of the catalogue whose required mission is done: open missions
// first, then done ones (greyed, ticked, not pressable), each in catalogue order. Pressing an
// open mission opens its details. While the flag is not planted its details open by themselves.
// The start button:
//   - a station build: "get_box" once every needed item is in the bag; goes to the mission;
//   - the flag: "start", only on the planet; switches to placing the flag in its area;
//   - delivering the seeds: "get_seeds"; asks the source-information question first while
//     that question is not answered, then goes to the mission;
//   - any other mission has no start button: the panel only tells what to do.
//
// Children found at creation: "Panel"/"MainPanel" and "Panel"/"DetailsPanel" (both windows), and
// under the details panel "ChooseButton" (with a Text below it), "Title"/"TitleText",
// "MissionImage" (its first child's image), "Details" (a Text below it) and "Requirements List"
// (an image that holds the requirement rows).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "missions/QuestID.h"
#include "ui/Window.h"

namespace Missions {
struct QuestSO;
}

namespace Managers {

class QuestsManager;

class MissionsWindow : public UI::Window {
public:
    // Height of one mission button in the list, and the list's margin.
    static constexpr float kButtonHeight = 120;
    static constexpr float kListMargin = 40;
    // The face of a done mission's button.
    static constexpr engine::Color kDoneColor{0.36f, 0.42f, 0.5f, 1};

    // A button with a Text below it and a child image "Check".
    std::string missionButtonPrefab;
    // A row with the children "Req. Image" (an image) and "Req. Number" (a text).
    std::string missionRequirementPrefab;
    engine::Ref<engine::RectTransform> content;
    // The "Check" sprites of a done and of an open mission.
    std::string on, off;
    // Held for requirement rows; rows show the item's own picture.
    std::string collected, notCollected;
    MARVOLT_FIELDS_WITH_BASE(MissionsWindow, UI::Window, missionButtonPrefab, missionRequirementPrefab, content, on, off,
                             collected, notCollected)

    engine::Ref<UI::Window> mainWindow, detailsWindow;
    engine::Ref<engine::Button> missionStartButton;

    void AfterAwake() override;
    using UI::Window::Show;
    // Back to the list (at once when the details were up), rebuilt, then shown.
    void Show() override;
    // The list, then the details of the mission with this QuestID at once.
    void Show(int questID) override;

    void SetupMissions();
    void SetupDetailsPanel(const Missions::QuestSO* quest, bool instantShow);
    // Open missions, then done ones, each in catalogue order (missions not yet reachable included).
    std::vector<const Missions::QuestSO*> GetViewQuests() const;
    void SwitchToDetails();
    void SwitchToMain();
    // The close button: the HUD closes the window and brings its controls back.
    void Close();

private:
    static QuestsManager* Quests();
    bool IsDone(const Missions::QuestSO& quest) const;
    void AddMissionButton(const Missions::QuestSO& quest, int index);
    // Fills the requirement rows; true when the bag holds every needed item.
    bool ShowRequirements(const Missions::QuestSO& quest);
    void SetStartButton(const std::string& textKey, std::function<void()> action);
    void BindStartAction(const Missions::QuestSO& quest, bool allMet);
    void AskSourceThenDeliverSeeds(const Missions::QuestSO& quest);
    void StartFlagPlacement(const Missions::QuestSO& quest);
    void ShowPanels(bool details, bool instant);
    engine::Transform* DetailsChild(std::string_view path) const;
};

}  // namespace Managers
