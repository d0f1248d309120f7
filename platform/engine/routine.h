#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

// A routine: a coroutine that runs on its behaviour across frames, waiting in
// game time. Start it with Behaviour::startRoutine; it then runs at once up to
// its first wait. Waiting routines are resumed in the routine pass of the frame
// (after the per-frame steps), never in the same frame they began to wait.
// The behaviour owns the coroutine frame: deactivating the object or destroying
// the behaviour ends the routine and frees its locals.
//
//     engine::Routine CheckGround() {
//         co_await engine::waitUntil([this] { return grounded; });
//         co_await engine::waitSeconds(1.0f);
//         freeze();
//     }
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a suspended routine waits for; checked once per frame.
    struct Wait {
        enum class Kind { NextFrame, GameTime, Condition, Routine } kind = Kind::NextFrame;
        std::int64_t sinceFrame = 0;
        double untilGameTime = 0;
        std::function<bool()> condition;
        std::uint64_t routineId = 0;
    };

    struct promise_type {
        Behaviour* owner = nullptr;
        Wait wait;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Waiting on a routine starts it on the same behaviour and resumes once it ends.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle waiting);
    void await_resume() const noexcept {}

  private:
    friend class Behaviour;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

struct RoutineAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of game time have passed (not while the time scale is 0).
RoutineAwaiter waitSeconds(float seconds);
// Resumes in the first frame the condition holds; checked once per frame.
RoutineAwaiter waitUntil(std::function<bool()> condition);
// Resumes in the next frame.
RoutineAwaiter nextFrame();

}  // namespace engine
