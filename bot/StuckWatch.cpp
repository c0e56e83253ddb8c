/*
 * Measures game time from the last Progress call; Check changes nothing, so past the limit it
 * gives the line on each call until Progress restarts the clock.
 */
#include "bot/StuckWatch.h"

#include <cmath>

#include <fmt/format.h>

namespace bot {

void StuckWatch::Progress(double now, std::string task) {
    since_ = now;
    task_ = std::move(task);
    // A reason given for the earlier task must not explain a later standstill.
    reason_.clear();
}

std::optional<std::string> StuckWatch::Check(double now) const {
    if (now - since_ < limit_) return std::nullopt;
    const std::string why = reason_.empty() ? "no progress" : reason_;
    return fmt::format("stuck {} s on {}: {}", std::lround(now - since_), task_, why);
}

}  // namespace bot
