#pragma once
// The window shown while a whole cloud save is being sent (SaveLoad::SaveAll): a localized
// message, and each frame a look at the progress. Success hides it and reports true; a failure
// or a time-out hides it and reports false (the local save is already written either way). The
// caller decides what follows.
#include <functional>
#include <memory>
#include <string_view>

#include "core/CloudSaveProgress.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "ui/Window.h"

namespace UI {

class SaveProgressWindow : public Window {
public:
    using DoneCallback = std::function<void(bool success)>;

    engine::Ref<engine::Text> messageText;
    MARVOLT_FIELDS_WITH_BASE(SaveProgressWindow, Window, messageText)

    std::shared_ptr<Managers::CloudSaveProgress> progress;
    DoneCallback onDone;

    // The text of the key `message`; keeps the progress and the callback; shows the window.
    void SetupWindow(std::string_view message, std::shared_ptr<Managers::CloudSaveProgress> cloudSaveProgress, DoneCallback done);
    void Update() override;
    using Window::Hide;
    using Window::Show;
    // Forgets the progress, then hides.
    void Hide() override;
};

}  // namespace UI
