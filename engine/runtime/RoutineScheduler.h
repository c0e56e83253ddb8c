#pragma once
// Keeps the started routines of a world and resumes each at the point of the frame it waits for.
#include <coroutine>
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"

namespace engine {

class Behaviour;

struct RoutineState {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;  // the innermost routine, resumed next
    WaitRequest wait;
    double wakeTime = 0;
    uint64_t suspendedAtFrame = 0;
    int suspendedInPhase = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

class RoutineScheduler {
public:
    // The points of a frame at which routines resume, in frame order.
    enum class Phase { FixedStep = 1, Update = 2, EndOfFrame = 3 };

    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    void Resume(Phase phase);
    size_t Count() const { return routines_.size(); }

    // Called from a routine's wait: records what it waits for.
    void Suspend(RoutineState& state, WaitRequest request, std::coroutine_handle<> at);

private:
    bool IsDue(const RoutineState& s, Phase phase) const;
    void Run(RoutineState& s);
    void Sweep();

    std::vector<std::unique_ptr<RoutineState>> routines_;
    uint64_t nextId_ = 1;
    Phase currentPhase_ = Phase::Update;
    int resuming_ = 0;
};

}  // namespace engine
