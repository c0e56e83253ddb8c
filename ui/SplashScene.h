#pragma once
// The first scene: on the first run the introduction video plays (the skip panel comes up after
// three seconds, the video closes by itself after 35), then the splash panel with its start
// button, which logs "StartGame" and enters the colony base. Once the video has been seen (kept
// in the save record) the splash panel shows at once.
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"

namespace UI {

class SplashScene : public engine::Behaviour {
public:
    // Seconds into the video when the skip panel shows, and seconds more until it closes.
    static constexpr float kSkipAfter = 3;
    static constexpr float kRestOfVideo = 32;
    // Seconds after the scene starts when a signed-in device is reported.
    static constexpr float kConnectDelay = 1;

    std::string introVideoPrefab;
    engine::Ref<engine::GameObject> splashScreen;
    engine::Ref<engine::GameObject> skipScreen;
    MARVOLT_FIELDS(SplashScene, introVideoPrefab, splashScreen, skipScreen)

    // The playing video, while there is one.
    engine::Ref<engine::GameObject> video;

    void Start() override;
    void Skip();
    void StartGame();

private:
    engine::Routine PlayVideo();
    void CloseVideo();

    engine::RoutineHandle videoRoutine_;
};

}  // namespace UI
