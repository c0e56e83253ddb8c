/*
 * Runs the end of the game: Start shows the window at once or plays the closing video first. The
 * video's end, a skip and a failed start all meet in CloseVideo, which tells the HUD before
 * showing the window.
 */
#include "ui/hud/FinishWindow.h"

#include "api/API_Handler.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/runtime/World.h"
#include "engine/services/Browser.h"
#include "ui/OutroVideo.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Managers::FinishWindow)
MARVOLT_METHODS(Managers::FinishWindow, Skip, OnClickLink, Close)

namespace Managers {

void FinishWindow::Start() {
    linkURL = Api::API_Handler::portalURL;
    if (linkText) {
        constexpr std::string_view kSecure = "https://";
        // Only the label loses the 8-character scheme; linkURL stays whole because OnClickLink
        // opens it.
        linkText->text = linkURL.starts_with(kSecure) ? linkURL.substr(kSecure.size()) : linkURL;
    }
    // This path bypasses CloseVideo, so the HUD's FinishedOutroVideo does not run.
    if (SaveLoad::gameData.viewedOutroVideo || outroVideoPrefab.empty()) {
        Show();
        return;
    }
    video = UI::OutroVideo::Play(outroVideoPrefab, this, [this] { CloseVideo(); });
    if (!video) CloseVideo();
}

void FinishWindow::Skip() { CloseVideo(); }

// The music comes back as the video goes (OutroVideo).
void FinishWindow::CloseVideo() {
    if (video) engine::Destroy(video.Get());
    video = nullptr;
    if (CanvasManager::instance) CanvasManager::instance->FinishedOutroVideo();
    Show();
}

void FinishWindow::OnClickLink() { engine::Browser::OpenURL(linkURL); }

void FinishWindow::Close() {
    // Closing goes through the HUD; with none registered, this does nothing.
    if (CanvasManager::instance) CanvasManager::instance->ShowFinishWindow(false);
}

}  // namespace Managers
