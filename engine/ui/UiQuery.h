#pragma once
// Finds controls the way a tester reads the screen, and works them the way a player does: by
// pressing and releasing a pointer at the control's centre through the EventSystem. So a bot
// or a test can only press what a player could press: a control covered by a window, on a
// hidden canvas or under a group that lets the pointer through is not reached.
//
//   UiQuery ui(events);
//   ui.Click("StartButton");   // by object name
//   ui.Click("ابدأ");          // or by the text of its label
//   ui.Type("EmailField", "learner@example.com");
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button;
class EventSystem;
class GameObject;
class Selectable;

class UiQuery {
public:
    // The pointer id the query presses with (a finger no real screen reports).
    static constexpr int kPointerId = 1000;

    explicit UiQuery(EventSystem& events) : events_(events) {}

    // An active control whose object has the name, else one with a label (a Text at or below
    // it) that reads exactly so. Among several, one the pointer can reach now comes first.
    Button* FindButton(std::string_view nameOrLabel) const;
    Selectable* FindControl(std::string_view nameOrLabel) const;

    // Presses and releases at the control's centre. True if the press reached the control and
    // the control was interactable; otherwise the log says what stood in the way, and nothing
    // is pressed when something else would have taken the press.
    bool Click(std::string_view nameOrLabel);
    bool Click(Selectable& control);
    // Clicks the field to focus it, then types the text. True if the field took the focus.
    bool Type(std::string_view fieldNameOrLabel, std::string_view text);

    // Whether a press at the control's centre would reach it now.
    bool IsReachable(const Selectable& control) const;
    // The labels (or object names, for controls without a label) of the buttons a press can
    // reach now, in scene order: what a bot can choose from.
    std::vector<std::string> ReachableButtons() const;
    static std::string LabelOf(const GameObject& control);

private:
    template <typename T> T* Find(std::string_view nameOrLabel) const;

    EventSystem& events_;
};

}  // namespace engine
