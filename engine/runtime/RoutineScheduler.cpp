#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : routines_)
        if (s->root) s->root.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = &owner;
    state->root = routine.Release();
    if (!state->root) return {};
    state->root.promise().state = state.get();
    state->current = state->root;
    RoutineState& s = *state;
    routines_.push_back(std::move(state));
    RoutineHandle handle{s.id};
    Run(s);  // a routine runs at once up to its first wait
    Sweep();
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& s : routines_)
        if (s->id == handle.id) s->stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& s : routines_)
        if (s->owner == &owner) s->stopped = true;
    Sweep();
}

void RoutineScheduler::Suspend(RoutineState& state, WaitRequest request, std::coroutine_handle<> at) {
    World& world = World::Current();
    state.current = at;
    state.suspendedAtFrame = world.frameCount();
    state.suspendedInPhase = resuming_ > 0 ? int(currentPhase_) : 0;
    if (request.kind == WaitKind::Seconds) state.wakeTime = world.time() + request.seconds;
    if (request.kind == WaitKind::RealSeconds) state.wakeTime = world.realtimeSinceStartup() + request.seconds;
    state.wait = std::move(request);
}

bool RoutineScheduler::IsDue(const RoutineState& s, Phase phase) const {
    World& world = World::Current();
    switch (s.wait.kind) {
        case WaitKind::Seconds: return phase == Phase::Update && world.time() >= s.wakeTime;
        case WaitKind::RealSeconds: return phase == Phase::Update && world.realtimeSinceStartup() >= s.wakeTime;
        case WaitKind::NextFrame: return phase == Phase::Update && world.frameCount() > s.suspendedAtFrame;
        case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
        case WaitKind::NextFixedStep: return phase == Phase::FixedStep;
        case WaitKind::Until: return phase == Phase::Update && (!s.wait.condition || s.wait.condition());
        case WaitKind::None: return false;
    }
    return false;
}

void RoutineScheduler::Resume(Phase phase) {
    ++resuming_;
    currentPhase_ = phase;
    // Decide who is due before running anyone: a routine that waits again during this pass
    // (or one started during it) is resumed at the next pass, not twice in one.
    std::vector<uint64_t> due;
    for (auto& s : routines_)
        if (!s->stopped && !s->finished && !s->running && IsDue(*s, phase)) due.push_back(s->id);
    for (uint64_t id : due) {
        auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& s) { return s->id == id; });
        if (it == routines_.end() || (*it)->stopped) continue;
        Run(**it);
    }
    --resuming_;
    Sweep();
}

void RoutineScheduler::Run(RoutineState& s) {
    s.wait = {};
    s.running = true;
    s.current.resume();
    s.running = false;
}

void RoutineScheduler::Sweep() {
    // Never destroy a frame that is running (a routine that deactivated its own object).
    auto gone = [](const std::unique_ptr<RoutineState>& s) { return !s->running && (s->stopped || s->finished); };
    std::vector<std::unique_ptr<RoutineState>> ended;
    for (auto& s : routines_)
        if (gone(s)) ended.push_back(std::move(s));
    routines_.erase(std::remove(routines_.begin(), routines_.end(), nullptr), routines_.end());
    // Destroying a frame runs the destructors of its locals, which may start or stop routines.
    for (auto& s : ended)
        if (s->root) s->root.destroy();
}

}  // namespace engine
