/*
 * Owns the game's objects, scenes and clocks and drives them through a fixed order of phases in
 * each frame. runFrame samples the clock once, so game time and real time hold still until the
 * next frame. Scene loads, work from other threads, real-time waits and marked objects are queued
 * and dealt with in their own phase. Hooks may add or end objects along the way, so loops go by
 * index and skip empty slots, or take a queue out before walking it. The dead keep their memory
 * until sweep.
 */
#include "runtime/engine/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/math/random.h"
#include "runtime/engine/frame_dispatch.h"
#include "runtime/engine/object_lifetime.h"
#include "runtime/engine/time_tolerance.h"
#include "runtime/physics/physics_world.h"
#include "runtime/rendering/render_pass.h"

namespace engine {
namespace {

// Set by the constructor, so the newest engine is the current one.
Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(EngineDef def) : def_(def) {
    // Only an engine that makes its own clock can be moved by advance().
    if (!def_.clock) ownClock_ = std::make_unique<VirtualClock>();
    clock_ = def_.clock ? def_.clock : ownClock_.get();
    startClock_ = lastClock_ = clock_->now();
    activeScene_ = std::make_unique<Scene>("Untitled", -1);
    Random::seed(def_.randomSeed);
    currentEngine = this;
    // Lookups remembered from an earlier engine must not answer for this one.
    ObjectLifetime::changed();
    world_ = std::make_unique<PhysicsWorld>();
    physics_ = world_.get();
}

Engine::~Engine() {
    // Objects end with their hooks, as on quitting; surviving ones too.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (object && !object->dying_ && object->transform().parent() == nullptr) {
            ObjectLifetime::destroyNow(*object);
        }
    }
    // The world lets go of the dead components before their memory goes.
    physics_ = nullptr;
    world_.reset();
    for (RealTimeWait& wait : realTimeWaits_) wait.operation.destroy();
    realTimeWaits_.clear();
    delayedCalls_.clear();
    graveyard_.clear();
    objects_.clear();
    // A newer engine may have become current since, and then stays so.
    if (currentEngine == this) currentEngine = nullptr;
}

// Needs a living engine; callers that can run without one, such as ToastStandIn, ask exists()
// first.
Engine& Engine::current() {
    return *currentEngine;
}
bool Engine::exists() {
    return currentEngine != nullptr;
}

int Engine::registerScene(std::string name, SceneBuilder builder) {
    registry_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(registry_.size()) - 1;
}

// One whole frame, phase by phase.
void Engine::runFrame() {
    beginFrame();              // sample the clock: frame count, real and game time
    switchSceneIfRequested();  // a requested load replaces the active scene here
    runMainThreadWork();       // work posted from other threads, in posting order
    resumeRealTimeWaits();     // asynchronous operations whose real-time wait ended
    runPhysicsSteps();         // each step: starts, physics-step hooks, world step, contacts
    startPendingBehaviours();  // whatever was enabled since starts before its first update
    FrameDispatch::run(*this, FrameDispatch::Phase::Update);
    runDelayedCalls();  // after updates, so a call scheduled there can be due at once
    resumeRoutines();   // routine waits are checked after the updates they depend on
    FrameDispatch::run(*this, FrameDispatch::Phase::LateUpdate);
    FrameDispatch::run(*this, FrameDispatch::Phase::BeforeRender);
    renderAllCameras();  // each running camera: culling, render hooks, its record
    FrameDispatch::run(*this, FrameDispatch::Phase::Gui);
    // Destroy last: anything processed earlier may expect a marked object to be
    // gone only at the end of the frame.
    destroyMarkedObjects();
    sweep();
}

void Engine::beginFrame() {
    const double now = clock_->now();
    // A clock that goes back counts as no time passed.
    const double elapsed = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    ++frameCount_;
    realTime_ = now - startClock_;
    unscaledDeltaTime_ = static_cast<float>(elapsed);
    // A long frame is cut before it is scaled: with a limit of 0.1 and a scale of 2, a frame of
    // 0.5 seconds adds 0.2 to game time, while the unscaled delta stays 0.5.
    const double gameDelta = std::min(elapsed, def_.maxFrameDelta) * timeScale_;
    deltaTime_ = static_cast<float>(gameDelta);
    gameTime_ += gameDelta;
    frameGameTime_.store(gameTime_, std::memory_order_relaxed);
    physicsAccumulator_ += gameDelta;
}

void Engine::switchSceneIfRequested() {
    if (requestedScene_ < 0) return;
    // Cleared before hooks or the builder run, so a load they request is kept for the next frame.
    const int index = std::exchange(requestedScene_, -1);
    std::shared_ptr<SceneLoad> load = std::move(requestedLoad_);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (object && &object->scene() == activeScene_.get() && !object->transform().parent()) {
            ObjectLifetime::destroyNow(*object);
        }
    }
    // The old scene is kept until sweep, because dead objects in the graveyard may still refer to
    // it.
    retiredScenes_.push_back(std::move(activeScene_));
    activeScene_ = std::make_unique<Scene>(registry_[index].name, index);
    buildingScene_ = activeScene_.get();
    ObjectLifetime::beginConstruction(*this);
    registry_[index].builder();
    buildingScene_ = nullptr;
    ObjectLifetime::endConstruction(*this);
    // Set last, so code that polls the load sees done only after the builder has finished.
    load->done = true;
}

void Engine::runMainThreadWork() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mainThreadMutex_);
        // Swapped out so that the work runs without the lock: an item that posts more would
        // otherwise deadlock, and its post now waits for the next frame.
        work.swap(mainThreadWork_);
    }
    for (auto& item : work) item();
}

void Engine::resumeRealTimeWaits() {
    const std::uint64_t phaseStart = realTimeSequence_;
    std::vector<RealTimeWait> due;
    // Due waits are taken out before anything resumes, so an operation that waits again, even for
    // 0 milliseconds, goes on in a later frame.
    std::erase_if(realTimeWaits_, [&](const RealTimeWait& wait) {
        if (wait.resumeAt > realTime_ + kDueTolerance || wait.sequence >= phaseStart) return false;
        due.push_back(wait);
        return true;
    });
    std::sort(due.begin(), due.end(), [](const RealTimeWait& a, const RealTimeWait& b) {
        return a.resumeAt != b.resumeAt ? a.resumeAt < b.resumeAt : a.sequence < b.sequence;
    });
    for (RealTimeWait& wait : due) {
        const Async::promise_type& operation = wait.operation.promise();
        if (operation.hasOwner && !operation.owner) {
            // Its component is gone: end the operation here rather than resume into it.
            wait.operation.destroy();
        } else {
            wait.operation.resume();
        }
    }
}

void Engine::runPhysicsSteps() {
    // With a limit of 0.1 and a step of 0.02 this allows 6 steps a frame, which bounds the work
    // when a high time scale fills the accumulator faster.
    const int maxSteps = static_cast<int>(std::ceil(def_.maxFrameDelta / def_.fixedStep)) + 1;
    // A millionth of a step, so that rounding in the sum does not put a step off to the next
    // frame.
    const double tolerance = def_.fixedStep * 1e-6;
    for (int step = 0; step < maxSteps && physicsAccumulator_ + tolerance >= def_.fixedStep;
         ++step) {
        physicsAccumulator_ -= def_.fixedStep;
        physicsTime_ += def_.fixedStep;
        // Newcomers are started before each step, including those the previous step enabled, so
        // onStart comes before their first physics hook.
        startPendingBehaviours();
        // While this is set, Time::deltaTime() and Time::time() answer with the step's values.
        inPhysicsStep_ = true;
        FrameDispatch::run(*this, FrameDispatch::Phase::PhysicsStep);
        if (physics_) physics_->simulate(static_cast<float>(def_.fixedStep));
        inPhysicsStep_ = false;
    }
    // Time the step limit left over is dropped beyond one step: at scale 4, a frame of 0.1 adds
    // 0.4 to an empty accumulator, 6 steps use 0.12, and the remaining 0.28 becomes 0.02.
    physicsAccumulator_ = std::min(physicsAccumulator_, def_.fixedStep);
}

void Engine::startPendingBehaviours() {
    std::vector<Ref<Behaviour>> pending;
    // Behaviours queued by an onStart land in the fresh list and wait for the next call.
    pending.swap(pendingStart_);
    for (const Ref<Behaviour>& entry : pending) {
        Behaviour* behaviour = entry.get();
        if (!behaviour) continue;
        behaviour->startQueued_ = false;
        if (behaviour->started_ || !behaviour->running_) continue;
        behaviour->started_ = true;
        FrameDispatch::enter(*this, *behaviour);
        behaviour->onStart();
    }
}

void Engine::runDelayedCalls() {
    delayedCalls_.runDue(gameTime_);
}

void Engine::resumeRoutines() {
    // Owners added while routines run are left for the next frame; their new routines have already
    // run to their first wait.
    const std::size_t count = routineOwners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* owner = routineOwners_[i].get())
            owner->resumeDueRoutines(frameCount_, gameTime_);
    }
    std::erase_if(routineOwners_, [](const Ref<Behaviour>& owner) {
        if (!owner) return true;
        if (!owner->routines_.empty()) return false;
        // Lets startRoutine list this behaviour again.
        owner->listedForRoutines_ = false;
        return true;
    });
}

// Components go before objects, and each loop reads the size anew to catch marks added to its list
// while it runs.
void Engine::destroyMarkedObjects() {
    // Destruction hooks may mark more; those go in this same pass.
    for (std::size_t i = 0; i < markedComponents_.size(); ++i) {
        if (Component* component = markedComponents_[i].get())
            ObjectLifetime::destroyNow(*component);
    }
    for (std::size_t i = 0; i < markedObjects_.size(); ++i) {
        if (GameObject* object = markedObjects_[i].get()) ObjectLifetime::destroyNow(*object);
    }
    markedComponents_.clear();
    markedObjects_.clear();
}

void Engine::sweep() {
    // The phase lists let go of the dead before their memory goes.
    FrameDispatch::compact(*this);
    if (graveyard_.empty()) return;
    graveyard_.clear();
    retiredScenes_.clear();
    std::erase(objects_, nullptr);
    // Closing up the empty slots moved the objects behind them, so the stored indices are renewed.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->registrySlot_ = i;
}

void Engine::advance(double seconds) {
    if (!ownClock_) {
        log::error("Engine::advance needs the engine's own virtual clock");
        return;
    }
    ownClock_->advance(seconds);
    runFrame();
}

void Engine::runFor(double seconds, double frameSeconds) {
    // Rounded to whole frames: 0.1 seconds in frames of 0.03 make 3 frames, or 0.09 seconds.
    const auto frames = static_cast<std::int64_t>(std::llround(seconds / frameSeconds));
    for (std::int64_t i = 0; i < frames; ++i) advance(frameSeconds);
}

// Asks before each frame and once after the last, so no frame runs when the condition already
// holds.
bool Engine::runUntil(const std::function<bool()>& done, double maxSeconds, double frameSeconds) {
    const auto frames = static_cast<std::int64_t>(std::llround(maxSeconds / frameSeconds));
    for (std::int64_t i = 0; i < frames; ++i) {
        if (done()) return true;
        advance(frameSeconds);
    }
    return done();
}

// Tells only behaviours that are active and enabled. Sizes are read anew each round because a hook
// may add objects or components.
void Engine::setApplicationPaused(bool paused) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (!object || object->dying_) continue;
        for (std::size_t c = 0; c < object->components().size(); ++c) {
            auto* behaviour = dynamic_cast<Behaviour*>(object->components()[c].get());
            if (behaviour && behaviour->isActiveAndEnabled()) behaviour->onApplicationPause(paused);
        }
    }
}

// Time

float Time::deltaTime() {
    const Engine& engine = Engine::current();
    return engine.inPhysicsStep_ ? static_cast<float>(engine.def_.fixedStep) : engine.deltaTime_;
}
float Time::unscaledDeltaTime() {
    return Engine::current().unscaledDeltaTime_;
}
float Time::timeScale() {
    return Engine::current().timeScale_;
}
void Time::setTimeScale(float scale) {
    // The negated test also refuses NaN. A scale of 0 is allowed and freezes game time while real
    // time goes on.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        log::error("Time scale must be a finite number of at least 0");
        return;
    }
    Engine::current().timeScale_ = scale;
}
float Time::fixedDeltaTime() {
    return static_cast<float>(Engine::current().def_.fixedStep);
}
double Time::time() {
    const Engine& engine = Engine::current();
    return engine.inPhysicsStep_ ? engine.physicsTime_ : engine.gameTime_;
}
double Time::realtimeSinceStartup() {
    return Engine::current().realTime_;
}
std::int64_t Time::frameCount() {
    return Engine::current().frameCount_;
}

// Cross-thread work and real-time waits

void postToMainThread(std::function<void()> work) {
    // Other threads come in here, so the engine has to exist for as long as they may post.
    Engine& engine = Engine::current();
    std::lock_guard lock(engine.mainThreadMutex_);
    engine.mainThreadWork_.push_back(std::move(work));
}

RealTimeAwaiter waitRealMilliseconds(std::int64_t milliseconds) {
    return RealTimeAwaiter{static_cast<double>(std::max<std::int64_t>(0, milliseconds)) / 1000.0};
}

void RealTimeAwaiter::await_suspend(std::coroutine_handle<Async::promise_type> operation) {
    Engine& engine = Engine::current();
    // Counted from the time sampled for this frame, not from the moment of the call.
    engine.realTimeWaits_.push_back(
        {engine.realTime_ + seconds, engine.realTimeSequence_++, operation});
}

void Async::promise_type::unhandled_exception() {
    log::error("An asynchronous operation threw; ending the program");
    std::terminate();
}

// Scenes

std::shared_ptr<const SceneLoad> requestLoad(int buildIndex) {
    Engine& engine = Engine::current();
    auto load = std::make_shared<SceneLoad>();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(engine.registry_.size())) {
        log::error("No scene with build index " + std::to_string(buildIndex));
        load->failed = true;
        return load;
    }
    // Only noted here; switchSceneIfRequested does the work, and a second request before then
    // replaces this one.
    engine.requestedScene_ = buildIndex;
    engine.requestedLoad_ = load;
    return load;
}

namespace scenes {

std::shared_ptr<const SceneLoad> loadAsync(int buildIndex) {
    return requestLoad(buildIndex);
}

std::shared_ptr<const SceneLoad> loadAsync(std::string_view name) {
    const int index = buildIndexOf(name);
    if (index < 0) {
        log::error("No scene named '" + std::string(name) + "'");
        auto load = std::make_shared<SceneLoad>();
        load->failed = true;
        return load;
    }
    return requestLoad(index);
}

// A scene switch replaces the scene, so do not keep this reference across frames.
Scene& active() {
    return *Engine::current().activeScene_;
}

int registeredCount() {
    return static_cast<int>(Engine::current().registry_.size());
}

int buildIndexOf(std::string_view name) {
    const auto& registry = Engine::current().registry_;
    for (std::size_t i = 0; i < registry.size(); ++i) {
        // With duplicate names the first one registered wins.
        if (registry[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace scenes
}  // namespace engine
