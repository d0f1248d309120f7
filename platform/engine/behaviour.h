#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace engine {

class Collider;
struct Collision;

// A component with an enabled flag and lifecycle hooks, which the engine calls
// at fixed moments. The order of one whole frame is written out in
// Engine::runFrame (runtime/engine/engine.cpp); in short: executor work and
// real-time resumptions, physics steps, per-frame steps, delayed calls and
// routines, late steps, before-render hooks, the cameras' renders (with their
// own hooks, see rendering/render_listener.h), GUI pass, end-of-frame destruction.
//
// Hooks, when they fire:
// - onCreate: once, when the object is first active in the hierarchy (at once
//   for a component added to an active object; after the whole scene or template
//   is built when it comes from a builder). Runs even if the behaviour is disabled.
// - onEnable / onDisable: each time the behaviour starts or stops running: its
//   enabled flag or its object's active-in-hierarchy state changes. onEnable
//   follows onCreate directly; onDisable precedes onDestroy.
// - onStart: once, before the first physics or per-frame step the behaviour takes,
//   in the frame after it was first enabled at the latest.
// - onPhysicsStep: every fixed physics step (0.02 s of game time); none while the
//   time scale is 0.
// - onUpdate: once per frame.
// - onLateUpdate: once per frame, after every behaviour's onUpdate.
// - onBeforeRender: once per frame, after the late steps, for camera-driven work.
// - onGui: once per frame, the immediate-mode GUI pass.
// - onDestroy: once, when the behaviour or its object is destroyed, if onCreate ran.
// - onApplicationPause: when the application is paused (true) or resumed (false).
// - onTriggerEnter / Stay / Exit, onCollisionEnter: physics contacts, reported
//   after each physics world step with the other collider.
// Within one phase, behaviours run in the order they started.
class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, created, and the object active in the hierarchy: the behaviour runs.
    bool isActiveAndEnabled() const { return running_; }

    // Delayed calls: run `call` after `delay` seconds of game time. They keep time
    // while the behaviour is disabled or its object inactive, do not advance while
    // the time scale is 0, and are dropped only when the behaviour is destroyed.
    // The name lets the call be cancelled or tested for.
    void invoke(std::string name, float delay, std::function<void()> call);
    void invokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;

    // Routines (see routine.h). Starting one on an inactive object is refused
    // with an error line. The id stops it early.
    std::uint64_t startRoutine(Routine routine);
    void stopRoutine(std::uint64_t id);
    void stopAllRoutines();
    bool isRoutineRunning(std::uint64_t id) const;

    ~Behaviour() override;

  protected:
    Behaviour() = default;

    virtual void onCreate() { skip(Hook::Create); }
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onPhysicsStep() { skip(Hook::PhysicsStep); }
    virtual void onUpdate() { skip(Hook::Update); }
    virtual void onLateUpdate() { skip(Hook::LateUpdate); }
    virtual void onBeforeRender() { skip(Hook::BeforeRender); }
    virtual void onGui() { skip(Hook::Gui); }
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}

  public:
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}

  private:
    friend class Engine;
    friend class ObjectLifetime;
    friend class FrameDispatch;
    friend class Routine;
    friend struct RoutineAwaiter;

    // The per-frame hooks a behaviour leaves alone mark themselves unused on their
    // first call, so the dispatcher stops calling them: ten thousand idle
    // behaviours then cost a flag test each, not a virtual call.
    enum class Hook : std::uint8_t {
        Create = 1 << 0,
        PhysicsStep = 1 << 1,
        Update = 1 << 2,
        LateUpdate = 1 << 3,
        BeforeRender = 1 << 4,
        Gui = 1 << 5,
    };
    void skip(Hook hook) { unusedHooks_ |= static_cast<std::uint8_t>(hook); }
    bool uses(Hook hook) const { return (unusedHooks_ & static_cast<std::uint8_t>(hook)) == 0; }

    struct RunningRoutine {
        std::uint64_t id;
        Routine::Handle handle;
        bool stopped = false;  // stopped from inside itself: freed once it suspends
    };
    void resumeDueRoutines(std::int64_t frame, double gameTime);
    bool isDue(const Routine::Wait& wait, std::int64_t frame, double gameTime) const;
    void destroyRoutine(std::size_t index);

    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool listedForRoutines_ = false;
    std::uint8_t unusedHooks_ = 0;
    std::uint64_t executingRoutine_ = 0;
    std::vector<RunningRoutine> routines_;
};

}  // namespace engine
