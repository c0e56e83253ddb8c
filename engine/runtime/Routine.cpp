/*
 * Passes control between nested coroutines and hands their waits to the scheduler. Awaiting a
 * routine gives it the awaiting one's shared state and jumps into it; when it ends, its final
 * awaiter jumps back to the parent, or marks the state finished if there is none.
 */
#include "engine/runtime/Routine.h"

#include <exception>

#include "engine/log/Debug.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    handle_.promise().parent = awaiting;
    handle_.promise().state = awaiting.promise().state;
    return handle_;
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogErrorf("A routine stopped on an error: {}", e.what());
    } catch (...) {
        Debug::LogError("A routine stopped on an unknown error");
    }
    // The exception ends here, so this flag is what tells FinalAwaiter that the routine failed
    // rather than returned.
    if (state) state->stopped = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Routine::Handle finished) noexcept {
    auto& promise = finished.promise();
    bool failed = promise.state && promise.state->stopped;
    // A failure in a nested routine ends the whole chain: the parent is not resumed, and the
    // scheduler's Sweep destroys the root.
    if (promise.parent && !failed) return promise.parent;
    if (promise.state) promise.state->finished = true;
    return std::noop_coroutine();
}

void WaitRequest::await_suspend(Routine::Handle waiting) {
    RoutineState* state = waiting.promise().state;
    // The request is moved out because the scheduler keeps it in the state until the routine
    // resumes.
    World::Current().Routines().Suspend(*state, std::move(*this), waiting);
}

WaitRequest Wait(double seconds) { return {WaitKind::Seconds, seconds, {}}; }
WaitRequest WaitRealtime(double seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
WaitRequest NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
WaitRequest EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
WaitRequest NextFixedStep() { return {WaitKind::NextFixedStep, 0, {}}; }
WaitRequest Until(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }

}  // namespace engine
