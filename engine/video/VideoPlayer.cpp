/*
 * Runs a clip as a small set of flags and a clock. Play on an unprepared clip only records the
 * wish; the next Update finishes the preparation, starts the clip and advances it in the same
 * call. Stop clears the preparation too, so a later Play prepares again.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {

void VideoPlayer::Prepare() {
    if (!prepared_) preparing_ = true;
}

void VideoPlayer::Play() {
    if (!isActiveAndEnabled()) return;
    if (!(length > 0) && !playing_ && !paused_)
        Debug::LogWarningf("VideoPlayer '{}': clip '{}' has no length; it plays until stopped", gameObject().name, clip);
    // A finished clip rests with its time at length, so playing it again rewinds it.
    if (!paused_ && length > 0 && time_ >= length) time_ = 0;
    paused_ = false;
    if (prepared_) {
        playing_ = true;
        return;
    }
    wantsPlay_ = true;
    Prepare();
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = paused_ = wantsPlay_ = preparing_ = prepared_ = false;
    time_ = 0;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
    if (preparing_) FinishPreparing();
    // A speed that is not finite counts as 1 and a negative one as 0, so the speed cannot turn the
    // clock back.
    if (playing_) Advance(gameObject().world().unscaledDeltaTime() * std::clamp(std::isfinite(playbackSpeed) ? playbackSpeed : 1.0f, 0.0f, 16.0f));
}

void VideoPlayer::FinishPreparing() {
    preparing_ = false;
    prepared_ = true;
    if (wantsPlay_) {
        wantsPlay_ = false;
        playing_ = true;
    }
    prepareCompleted.Invoke(*this);
}

void VideoPlayer::Advance(double seconds) {
    time_ += seconds;
    if (!(length > 0) || time_ < length) return;
    if (isLooping) {
        // Keeps the overshoot: with length 10, a time of 10.25 becomes 0.25.
        time_ = std::fmod(time_, double(length));
    } else {
        time_ = length;
        playing_ = false;
    }
    loopPointReached.Invoke(*this);
}

MARVOLT_COMPONENT(VideoPlayer)
MARVOLT_METHODS(VideoPlayer, Prepare, Play, Pause, Stop)

}  // namespace engine
