#pragma once

#include <coroutine>
#include <cstdint>
#include <type_traits>

#include "platform/engine/component.h"

namespace engine {

// An asynchronous operation: a fire-and-forget coroutine that waits in REAL time
// and continues on the main thread in a later frame (the executor phase at the
// start of the frame). A time scale of 0 does not hold it back.
//
// An operation written as a member function of a component belongs to that
// component: when the component has been destroyed by the time a wait ends, the
// operation ends there instead of resuming into it.
//
//     engine::Async GameManager::GetIn() {
//         co_await engine::waitRealMilliseconds(50);
//         TpsStatus = PlayerStatus::CarDriving;
//     }
class Async {
  public:
    struct promise_type {
        Ref<Component> owner;
        bool hasOwner = false;

        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<First>>) {
                owner = Ref<Component>(static_cast<Component*>(&first));
                hasOwner = true;
            }
        }

        Async get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
};

struct RealTimeAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Async::promise_type> operation);
    void await_resume() const noexcept {}
};

// Waits `milliseconds` of real time, then continues on the main thread.
RealTimeAwaiter waitRealMilliseconds(std::int64_t milliseconds);

}  // namespace engine
