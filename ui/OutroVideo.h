#pragma once
// The closing video that follows the end of a game (the last mission, the fifth online level):
// a component on the video's own prefab. The music is faded out when it comes and started again
// from the first track when it goes (MusicStop, MusicPlay); it ends by itself
// after its length, or at once from its skip button (the child "Canvas/SkipButton"), and then
// tells `ended` once. Whoever made it listens to `ended`, destroys it and shows what follows;
// destroying it early (a scene change) ends it too, without telling anyone.
#include <cstdint>  // Event.h uses uint64_t without including it
#include <functional>
#include <string>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace engine {
class GameObject;
}

namespace UI {

class OutroVideo : public engine::Behaviour {
public:
    // Seconds the video runs before it closes by itself: a first wait, then the rest.
    static constexpr float kVideoStart = 3;
    static constexpr float kVideoRest = 32;

    engine::Event<> ended;

    // Makes the video from its prefab; `onEnded` (kept under `owner`) is told when it ends.
    // None when the prefab is missing or is not a video of this kind (logged): nothing plays.
    static engine::GameObject* Play(const std::string& prefab, const void* owner, std::function<void()> onEnded);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The skip button: ends the video now.
    void Skip();

private:
    engine::Routine PlayToTheEnd();
    void End();

    engine::RoutineHandle routine_;
    bool ended_ = false;
};

}  // namespace UI
