#include "frontend/window/FramePacer.h"

#include <chrono>
#include <thread>
#include <utility>

namespace frontend {

FramePacer::FramePacer(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {}

FramePacer FramePacer::Real() {
    using Steady = std::chrono::steady_clock;
    return FramePacer([] { return std::chrono::duration<double>(Steady::now().time_since_epoch()).count(); },
                      [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
}

void FramePacer::EndFrame(int targetFrameRate) {
    const double now = clock_();
    if (targetFrameRate <= 0) {
        deadline_ = -1;
        return;
    }
    const double next = deadline_ + 1.0 / targetFrameRate;
    // The first frame, a new target or a frame that overran its period: the next frame starts
    // at once and the cadence starts again from now, rather than hurrying through missed frames.
    if (deadline_ < 0 || targetFrameRate != lastTarget_ || now >= next) {
        deadline_ = now;
        lastTarget_ = targetFrameRate;
        return;
    }
    deadline_ = next;
    sleep_(next - now);
}

}  // namespace frontend
