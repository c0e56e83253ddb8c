#pragma once
// Notices when the bot makes no progress: every step forward (a mission done, a window passed, a
// material collected) is told to the watch with what the bot is about; when game time runs past
// the limit with no step, the watch gives the line the run ends with, such as
// "stuck 120 s on BuildWaterStation: no glass left on the planet".
#include <optional>
#include <string>

namespace bot {

class StuckWatch {
public:
    explicit StuckWatch(double limitSeconds) : limit_(limitSeconds) {}

    // A step forward at game time `now`, now working on `task`.
    void Progress(double now, std::string task);
    // Why the bot cannot go on, as the player would say it (kept for the stuck line).
    void Blocked(std::string reason) { reason_ = std::move(reason); }

    // The stuck line once the limit has passed since the last step; none before.
    std::optional<std::string> Check(double now) const;
    const std::string& task() const { return task_; }

private:
    double limit_;
    double since_ = 0;
    std::string task_ = "the start";
    std::string reason_;
};

}  // namespace bot
