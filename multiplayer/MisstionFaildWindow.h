#pragma once
// The countdown shown when an online level fails: "10 s", "9 s" ... "0 s", and one second
// after "0 s" the level manager takes both players back to the lobby.
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "ui/Window.h"

namespace UI {

class MisstionFaildWindow : public Window {
public:
    engine::Ref<engine::Text> timer;
    int waitTime = 10;
    MARVOLT_FIELDS_WITH_BASE(MisstionFaildWindow, Window, timer, waitTime)

    using Window::Show;
    void Show() override;

private:
    void ShowSeconds(int seconds);
};

}  // namespace UI
