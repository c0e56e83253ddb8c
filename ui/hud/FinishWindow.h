#pragma once
// The end-of-game window, made by the HUD after the last mission: the closing video first (on
// the first finish; skippable, see OutroVideo), then confetti, the music again, and the window
// with the link to the parents' portal.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "ui/Window.h"

namespace Managers {

class FinishWindow : public UI::Window {
public:
    engine::Ref<engine::Text> linkText;
    std::string linkURL;
    std::string outroVideoPrefab;
    MARVOLT_FIELDS_WITH_BASE(FinishWindow, UI::Window, linkText, linkURL, outroVideoPrefab)

    // The running closing video.
    engine::Ref<engine::GameObject> video;

    void Start() override;
    void Skip();
    void CloseVideo();
    void OnClickLink();
    void Close();
};

}  // namespace Managers
