/*
 * Ownership of coroutine frames, and what a routine records when it suspends. Each awaiter leaves
 * a Wait in the suspended routine's promise, stamped with the current frame, which says what the
 * routine is waiting for.
 */
#include "platform/engine/routine.h"

#include <exception>

#include "platform/engine/behaviour.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Emptying other leaves a single owner, so the frame is destroyed once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    log::error("A routine threw; ending the program");
    std::terminate();
}

// Awaiting a routine hands it over to the waiting routine's owner, which must be set, and waits on
// the id that gives.
void Routine::await_suspend(Handle waiting) {
    Behaviour* owner = waiting.promise().owner;
    Wait wait;
    wait.kind = Wait::Kind::Routine;
    wait.sinceFrame = Time::frameCount();
    wait.routineId = owner->startRoutine(std::move(*this));
    waiting.promise().wait = std::move(wait);
}

void RoutineAwaiter::await_suspend(Routine::Handle routine) {
    wait.sinceFrame = Time::frameCount();
    // waitSeconds stores a duration, which becomes a due time only here: 2.5 s awaited at 10 s
    // gives 12.5.
    if (wait.kind == Routine::Wait::Kind::GameTime) wait.untilGameTime += Time::time();
    routine.promise().wait = std::move(wait);
}

RoutineAwaiter waitSeconds(float seconds) {
    Routine::Wait wait;
    wait.kind = Routine::Wait::Kind::GameTime;
    wait.untilGameTime = seconds;
    return {std::move(wait)};
}

RoutineAwaiter waitUntil(std::function<bool()> condition) {
    Routine::Wait wait;
    wait.kind = Routine::Wait::Kind::Condition;
    wait.condition = std::move(condition);
    return {std::move(wait)};
}

RoutineAwaiter nextFrame() {
    return {Routine::Wait{}};
}

}  // namespace engine
