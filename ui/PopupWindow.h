#pragma once
// The mission reward popup, in two layouts: the major one with a localized title and a subtitle,
// the minor one with the subtitle alone. Showing it plays MissionComplete.
#include <string_view>

#include "engine/data/Reflect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "ui/Window.h"

namespace UI {

class PopupWindow : public Window {
public:
    engine::Ref<engine::GameObject> mainPanel, secondaryPanel;
    engine::Ref<engine::Text> titleText, subtitleText, subtitleText2;
    MARVOLT_FIELDS_WITH_BASE(PopupWindow, Window, mainPanel, secondaryPanel, titleText, subtitleText, subtitleText2)

    // _subtitle is shown as given (the reward text); _titleKey only in the major layout.
    void SetupAndShow(bool isMajor, std::string_view _titleKey, std::string_view _subtitle);
};

}  // namespace UI
