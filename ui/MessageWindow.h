#pragma once
// The two-choice message window: a localized question with a yes and a no button, each running
// its own callback once and closing the window.
#include <functional>
#include <string_view>

#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "ui/Window.h"

namespace UI {

class MessageWindow : public Window {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Text> message;
    MARVOLT_FIELDS_WITH_BASE(MessageWindow, Window, message)

    Action yesAction, noAction;

    using Window::Show;
    // The text of the key msg; both callbacks cleared.
    void Show(std::string_view msg);
    void Show(std::string_view msg, Action yes, Action no);
    // Bound to the buttons: the Click cue, the callback (cleared), then Hide().
    void Yes();
    void No();

private:
    void Answer(Action& action);
};

}  // namespace UI
