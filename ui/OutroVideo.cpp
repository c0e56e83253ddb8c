/*
 * Plays a closing video as an object of its own and reports its end once. Play makes the object
 * and attaches the listener; Start then runs a timed routine, and both that routine and Skip
 * finish in End. End only raises the event and leaves the object in place, so the listener has to
 * destroy it. The music is tied to the object's life: stopped in Awake, started again in
 * OnDestroy.
 */
#include "ui/OutroVideo.h"

#include <utility>

#include "audio/AudioManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/log/Debug.h"
#include "engine/runtime/World.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Button.h"

MARVOLT_COMPONENT(UI::OutroVideo)
MARVOLT_METHODS(UI::OutroVideo, Skip)

namespace UI {

using Managers::AudioManager;

engine::GameObject* OutroVideo::Play(const std::string& prefab, const void* owner, std::function<void()> onEnded) {
    engine::GameObject* video = engine::Instantiate(prefab);
    if (!video) {
        engine::Debug::LogErrorf("The closing video '{}' could not be made", prefab);
        return nullptr;
    }
    auto* outro = video->GetComponent<OutroVideo>();
    if (!outro) {
        engine::Debug::LogErrorf("The closing video '{}' has no OutroVideo: it would never end", prefab);
        engine::Destroy(video);
        return nullptr;
    }
    outro->ended.AddListener(owner, std::move(onEnded));
    return video;
}

// The skip button works from the frame the video is made.
void OutroVideo::Awake() {
    // A prefab without this child or its button still ends by the timer.
    if (engine::Transform* skip = transform().Find("Canvas/SkipButton"))
        if (auto* button = skip->gameObject().GetComponent<engine::Button>()) button->onClick.AddListener([this] { Skip(); });
    if (AudioManager::instance) AudioManager::instance->MusicStop();
}

// The handle is kept so that Skip can stop the waiting.
void OutroVideo::Start() { routine_ = StartRoutine(PlayToTheEnd()); }

engine::Routine OutroVideo::PlayToTheEnd() {
    // The two waits add up: 3 + 32 gives 35 seconds before the video ends by itself.
    co_await engine::Wait(kVideoStart);
    co_await engine::Wait(kVideoRest);
    End();
}

void OutroVideo::Skip() {
    StopRoutine(routine_);
    End();
}

// A second press of the skip button in the frame the video goes away tells nobody again.
void OutroVideo::End() {
    if (ended_) return;
    // Set before the listeners run, so a call that comes back here from one of them does nothing.
    ended_ = true;
    ended.Invoke();
}

// Runs for a finished, skipped or early destroyed video alike, so the music returns in each case.
void OutroVideo::OnDestroy() {
    if (AudioManager::instance) AudioManager::instance->MusicPlay();
}

}  // namespace UI
