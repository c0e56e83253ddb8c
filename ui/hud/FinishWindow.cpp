#include "ui/hud/FinishWindow.h"

#include "api/API_Handler.h"
#include "audio/AudioManager.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/runtime/World.h"
#include "engine/services/Browser.h"
#include "engine/ui/Button.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Managers::FinishWindow)
MARVOLT_METHODS(Managers::FinishWindow, Skip, OnClickLink, Close)

namespace Managers {

void FinishWindow::Start() {
    linkURL = Api::API_Handler::portalURL;
    if (linkText) {
        constexpr std::string_view kSecure = "https://";
        linkText->text = linkURL.starts_with(kSecure) ? linkURL.substr(kSecure.size()) : linkURL;
    }
    if (SaveLoad::gameData.viewedOutroVideo || outroVideoPrefab.empty()) {
        Show();
        return;
    }
    video = engine::Instantiate(outroVideoPrefab);
    // The video's own skip button, if it has one, ends it here.
    if (engine::Transform* skip = video ? video->transform().Find("Canvas/SkipButton") : nullptr)
        if (auto* button = skip->gameObject().GetComponent<engine::Button>()) button->onClick.AddListener([this] { Skip(); });
    if (AudioManager::instance) AudioManager::instance->MusicStop();
    videoRoutine_ = StartRoutine(PlayVideo());
}

engine::Routine FinishWindow::PlayVideo() {
    co_await engine::Wait(kVideoStart);
    co_await engine::Wait(kVideoRest);
    CloseVideo();
}

void FinishWindow::Skip() {
    StopRoutine(videoRoutine_);
    CloseVideo();
}

void FinishWindow::CloseVideo() {
    if (video) engine::Destroy(video.Get());
    video = nullptr;
    if (CanvasManager::instance) CanvasManager::instance->FinishedOutroVideo();
    if (AudioManager::instance) AudioManager::instance->MusicPlay();
    Show();
}

void FinishWindow::OnClickLink() { engine::Browser::OpenURL(linkURL); }

void FinishWindow::Close() {
    if (CanvasManager::instance) CanvasManager::instance->ShowFinishWindow(false);
}

}  // namespace Managers
