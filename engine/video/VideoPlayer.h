#pragma once
// Plays a video clip for its length. There is no decoder: the player keeps the clip's time so
// that the game's flow (an intro that ends, an outro followed by confetti) runs the same with
// or without a window, and the frontend draws a title card (title, else the clip id) in place
// of the picture while it plays.
//
// Time: the world's unscaled frame time multiplied by playbackSpeed, advanced in Update, so a
// paused game does not hold a video. Play prepares the clip first: prepareCompleted is raised at
// the next frame, and the clip's time starts running in that frame. loopPointReached is raised each time the end is
// reached; a clip that does not loop stops there (isPlaying false, time at its length).
// playOnAwake plays whenever the player becomes enabled; disabling it stops it.
#include <cstdint>  // Event.h uses uint64_t without including it
#include <string>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Event.h"

namespace engine {

class VideoPlayer : public Behaviour {
public:
    std::string clip;
    std::string title;
    // Seconds. A clip without a length plays until it is stopped.
    float length = 0;
    bool isLooping = false;
    bool playOnAwake = true;
    float playbackSpeed = 1;
    // Where the picture is drawn among the screen canvases: above those of a lower or equal
    // sortingOrder, below the others (a skip button on a higher canvas stays visible). By
    // default above every canvas.
    int sortingOrder = 1 << 30;
    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&> loopPointReached;
    MARVOLT_FIELDS(VideoPlayer, clip, title, length, isLooping, playOnAwake, playbackSpeed, sortingOrder)

    void Prepare();
    // Continues a paused clip; starts a stopped or finished one from the beginning.
    void Play();
    void Pause();
    void Stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FinishPreparing();
    void Advance(double seconds);

    bool preparing_ = false;
    bool prepared_ = false;
    bool wantsPlay_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
};

}  // namespace engine
