#pragma once
// The window of one online level: its instructions, or, while one player waits for the
// other (a rock pressed by one robot, a box gripped at one handle), a waiting panel.
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "ui/Window.h"

namespace UI {

class LevelWindow : public Window {
public:
    engine::Ref<engine::GameObject> info;
    engine::Ref<engine::GameObject> waiting;
    MARVOLT_FIELDS_WITH_BASE(LevelWindow, Window, info, waiting)

    using Window::Show;
    void Show() override;
    void ShowInfo();
    void ShowWaiting();

private:
    void ShowPanel(bool instructions);
};

}  // namespace UI
