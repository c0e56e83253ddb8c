#pragma once
// Keeps the window's loop at the game's target frame rate. Swapping with vsync paces the loop
// only where the screen refreshes at the target rate (and not at all under a virtual display),
// so after every shown frame the pacer sleeps until that frame's deadline. Deadlines follow one
// another at exactly 1/target seconds; a frame that ran late moves the next deadline to now
// rather than letting the loop race to catch up. A target of zero or less means unpaced.
//
// The clock and the sleep are injected so that the pacing can be checked without real time.
#include <functional>

namespace frontend {

class FramePacer {
public:
    using Clock = std::function<double()>;         // monotonic seconds
    using Sleep = std::function<void(double)>;     // sleep so many seconds

    FramePacer(Clock clock, Sleep sleep);
    // The pacer of the real window: the steady clock and the thread's sleep.
    static FramePacer Real();

    // Called once a frame has been shown; returns when the next frame may start.
    void EndFrame(int targetFrameRate);

private:
    Clock clock_;
    Sleep sleep_;
    double deadline_ = -1;  // when the current frame started; < 0 before the first frame
    int lastTarget_ = 0;
};

}  // namespace frontend
