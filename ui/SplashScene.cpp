/*
 * Plays the introduction until the save record marks it as seen, then leaves the splash panel to
 * start the game. The end of PlayVideo and Skip both lead to CloseVideo, which swaps the panels,
 * removes the video and saves the mark.
 */
#include "ui/SplashScene.h"

#include <string>
#include <utility>
#include <vector>

#include "api/API_Handler.h"
#include "core/OBJExt.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"

MARVOLT_COMPONENT(UI::SplashScene)
MARVOLT_METHODS(UI::SplashScene, Skip, StartGame)

namespace UI {

using Managers::SaveLoad;

void SplashScene::Start() {
    if (SaveLoad::gameData.viewedIntroVideo) return;
    Api::API_Handler::DeletedData();
    if (!introVideoPrefab.empty()) video = engine::Instantiate(introVideoPrefab);
    if (splashScreen) splashScreen->SetActive(false);
    // The id is captured by value, so the delayed report names the player who was signed in when
    // the scene started.
    if (const int id = SaveLoad::gameData.player.id; id != 0)
        Helpers::OBJExt::PostDelay(*this, kConnectDelay, [id] {
            Api::API_Handler::LogActionDictionary("connectDevice", std::vector<std::pair<std::string, int>>{{"user_id", id}});
        });
    videoRoutine_ = StartRoutine(PlayVideo());
}

engine::Routine SplashScene::PlayVideo() {
    co_await engine::Wait(kSkipAfter);
    if (skipScreen) skipScreen->SetActive(true);
    co_await engine::Wait(kRestOfVideo);
    CloseVideo();
}

void SplashScene::Skip() {
    // Stopped first; otherwise the routine would run on and close and save a second time at 3 + 32
    // = 35 s.
    StopRoutine(videoRoutine_);
    CloseVideo();
}

void SplashScene::CloseVideo() {
    if (skipScreen) skipScreen->SetActive(false);
    if (splashScreen) splashScreen->SetActive(true);
    if (video) engine::Destroy(video.Get());
    video = nullptr;
    SaveLoad::gameData.viewedIntroVideo = true;
    SaveLoad::Save(true);
}

void SplashScene::StartGame() {
    Api::API_Handler::LogActionEmpty("StartGame");
    engine::SceneManager::LoadScene(SaveLoad::BaseSceneName);
}

}  // namespace UI
