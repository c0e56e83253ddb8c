#pragma once
// A one-button message: a localized text and an OK that runs the stored callback (kept for the
// next time) and closes the window. No sound.
#include <functional>
#include <string_view>

#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "ui/Window.h"

namespace UI {

class OKWindow : public Window {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Text> messageText;
    MARVOLT_FIELDS_WITH_BASE(OKWindow, Window, messageText)

    Action onOK;

    // The text of the key; a given callback replaces the stored one, none keeps it. Shows the window.
    void SetupMessage(std::string_view message, Action ok = nullptr);
    void OK();
};

}  // namespace UI
