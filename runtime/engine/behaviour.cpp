/*
 * Carries out a behaviour's timed calls and its coroutine routines. Timed calls go to the engine's
 * delayed calls with this behaviour as owner. Routines are kept here by id: startRoutine runs one
 * up to its first wait, and the engine then resumes it through resumeDueRoutines. A running
 * routine may start or stop others, so entries are looked up again by id after each resume, and
 * executingRoutine_ marks the one that may not be destroyed yet.
 */
#include "platform/engine/behaviour.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/object_lifetime.h"
#include "runtime/engine/time_tolerance.h"

namespace engine {
namespace {

// Ids start at 1 and are shared by all behaviours, which leaves 0 for startRoutine to return when
// nothing was started.
std::uint64_t nextRoutineId = 1;

}  // namespace

Behaviour::~Behaviour() {
    for (RunningRoutine& routine : routines_) routine.handle.destroy();
}

void Behaviour::setEnabled(bool enabled) {
    ObjectLifetime::setEnabled(*this, enabled);
}

void Behaviour::invoke(std::string name, float delay, std::function<void()> call) {
    Engine& engine = Engine::current();
    engine.delayedCalls_.schedule(Ref<Object>(this), std::move(name),
                                  engine.gameTime_ + std::max(0.0f, delay), -1, std::move(call));
}

void Behaviour::invokeRepeating(std::string name, float delay, float interval,
                                std::function<void()> call) {
    // Written as a negation so that NaN is refused too.
    if (!(interval > 0)) {
        log::error("invokeRepeating('" + name + "') on '" + this->name() +
                   "' needs an interval above 0");
        return;
    }
    Engine& engine = Engine::current();
    engine.delayedCalls_.schedule(Ref<Object>(this), std::move(name),
                                  engine.gameTime_ + std::max(0.0f, delay), interval,
                                  std::move(call));
}

void Behaviour::cancelInvoke(std::string_view name) {
    Engine::current().delayedCalls_.cancel(*this, name);
}

void Behaviour::cancelAllInvokes() {
    Engine::current().delayedCalls_.cancelAll(*this);
}

bool Behaviour::isInvoking(std::string_view name) const {
    return Engine::current().delayedCalls_.has(*this, name);
}

std::uint64_t Behaviour::startRoutine(Routine routine) {
    // From here on this code owns the coroutine frame, so refusing the routine below has to
    // destroy it.
    Routine::Handle handle = routine.release();
    if (!handle) return 0;
    if (!gameObject().activeInHierarchy() || destroying_) {
        log::error("Cannot start a routine on '" + name() + "': its object is inactive");
        handle.destroy();
        return 0;
    }
    const std::uint64_t id = nextRoutineId++;
    handle.promise().owner = this;
    routines_.push_back({id, handle});
    // Listed once however many routines it has; Engine::resumeRoutines takes it off when none are
    // left.
    if (!listedForRoutines_) {
        listedForRoutines_ = true;
        Engine::current().routineOwners_.emplace_back(this);
    }
    // Runs at once up to its first wait, as a call would.
    const std::uint64_t outer = std::exchange(executingRoutine_, id);
    handle.resume();
    // Puts the outer id back, as another routine may have started this one.
    executingRoutine_ = outer;
    auto found = std::find_if(routines_.begin(), routines_.end(),
                              [id](const RunningRoutine& r) { return r.id == id; });
    if (found != routines_.end() && (found->handle.done() || found->stopped)) {
        destroyRoutine(static_cast<std::size_t>(found - routines_.begin()));
    }
    return id;
}

void Behaviour::stopRoutine(std::uint64_t id) {
    auto found = std::find_if(routines_.begin(), routines_.end(),
                              [id](const RunningRoutine& r) { return r.id == id; });
    if (found == routines_.end()) return;
    // A coroutine cannot be destroyed while it runs, so it is only marked here; the code that
    // resumed it destroys it once control returns.
    if (found->id == executingRoutine_) {
        found->stopped = true;
        return;
    }
    destroyRoutine(static_cast<std::size_t>(found - routines_.begin()));
}

void Behaviour::stopAllRoutines() {
    // Goes backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = routines_.size(); i-- > 0;) {
        if (routines_[i].id == executingRoutine_) {
            routines_[i].stopped = true;
        } else {
            destroyRoutine(i);
        }
    }
}

bool Behaviour::isRoutineRunning(std::uint64_t id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [id](const RunningRoutine& r) { return r.id == id && !r.stopped; });
}

void Behaviour::destroyRoutine(std::size_t index) {
    Routine::Handle handle = routines_[index].handle;
    // Taken off the list first, so destructors of the routine's locals no longer find it here.
    routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(index));
    handle.destroy();
}

bool Behaviour::isDue(const Routine::Wait& wait, std::int64_t frame, double gameTime) const {
    // Nothing is due while the frame is still sinceFrame, so even a wait of zero seconds lasts
    // into a later frame.
    if (frame <= wait.sinceFrame) return false;
    switch (wait.kind) {
        case Routine::Wait::Kind::NextFrame:
            return true;
        case Routine::Wait::Kind::GameTime:
            return gameTime + kDueTolerance >= wait.untilGameTime;
        case Routine::Wait::Kind::Condition:
            return wait.condition();
        case Routine::Wait::Kind::Routine:
            return !isRoutineRunning(wait.routineId);
    }
    return true;
}

void Behaviour::resumeDueRoutines(std::int64_t frame, double gameTime) {
    // The ids are copied because a resumed routine may change the list: if 1 stops 2 and starts 3,
    // then 2 is no longer found and 3 waits for the next pass.
    std::vector<std::uint64_t> ids;
    ids.reserve(routines_.size());
    for (const RunningRoutine& routine : routines_) ids.push_back(routine.id);
    Ref<Behaviour> self(this);
    for (std::uint64_t id : ids) {
        auto found = std::find_if(routines_.begin(), routines_.end(),
                                  [id](const RunningRoutine& r) { return r.id == id; });
        if (found == routines_.end() || found->stopped) continue;
        if (!isDue(found->handle.promise().wait, frame, gameTime)) continue;
        const std::uint64_t outer = std::exchange(executingRoutine_, id);
        Routine::Handle handle = found->handle;
        handle.resume();
        executingRoutine_ = outer;
        // The routine may have ended its own behaviour, whose list must then be left alone.
        if (!self) return;
        found = std::find_if(routines_.begin(), routines_.end(),
                             [id](const RunningRoutine& r) { return r.id == id; });
        if (found != routines_.end() && (found->handle.done() || found->stopped)) {
            destroyRoutine(static_cast<std::size_t>(found - routines_.begin()));
        }
    }
}

}  // namespace engine
