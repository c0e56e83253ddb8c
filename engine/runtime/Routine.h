#pragma once
// Routines: C++20 coroutines that the world resumes at fixed points of the frame.
//
//   Routine Blink(Behaviour& self) {
//       for (;;) {
//           co_await Wait(0.5f);        // game time; resumes after Update
//           co_await NextFrame();       // the next frame, after Update
//           co_await EndOfFrame();      // after LateUpdate and rendering of this frame
//           co_await NextFixedStep();   // after the next physics step
//           co_await Until([&] { return ready; });  // checked after Update, every frame
//           co_await Other();           // runs another routine to its end, then goes on
//       }
//   }
//   StartRoutine(Blink(*this));
//
// A routine belongs to a behaviour and stops (its frame is destroyed, locals and all) when that
// behaviour is destroyed, when its object is deactivated, or when stopped by hand.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

struct RoutineState;

class Routine {
public:
    struct FinalAwaiter;
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct Routine::FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle finished) noexcept;
    void await_resume() const noexcept {}
};

inline Routine::FinalAwaiter Routine::promise_type::final_suspend() noexcept { return {}; }

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, NextFixedStep, Until };

// What a suspended routine waits for.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}
};

WaitRequest Wait(double seconds);
WaitRequest WaitRealtime(double seconds);
WaitRequest NextFrame();
WaitRequest EndOfFrame();
WaitRequest NextFixedStep();
WaitRequest Until(std::function<bool()> condition);

// Identifies a started routine for StopRoutine; empty when nothing was started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
