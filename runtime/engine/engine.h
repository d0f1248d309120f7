#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "runtime/engine/clock.h"
#include "runtime/engine/delayed_calls.h"
#include "runtime/engine/frame_dispatch.h"

namespace engine {

// Fills the scene being built: every createObject()/instantiate() inside it lands
// in that scene, and the components are created only once the builder returns.
using SceneBuilder = std::function<void()>;

class PhysicsWorld;

// Steps the physics world once. The engine steps its own world unless a test
// installs another simulation with setPhysics().
class PhysicsSimulation {
  public:
    virtual ~PhysicsSimulation() = default;
    virtual void simulate(float step) = 0;
};

struct EngineDef {
    double fixedStep = 0.02;
    // A longer frame is cut to this much game time: a slow frame slows the game
    // down instead of piling up physics steps.
    double maxFrameDelta = 1.0 / 3.0;
    std::uint64_t randomSeed = 1;
    // Null: the engine's own virtual clock, advanced with advance()/runFor().
    Clock* clock = nullptr;
};

// The engine runtime: scenes, objects, the frame loop and its clocks. One engine
// is current at a time (the last constructed); platform calls reach it.
class Engine {
  public:
    explicit Engine(EngineDef def = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    // Registers a scene; its build index is its place in registration order.
    int registerScene(std::string name, SceneBuilder builder);

    // One frame at the clock's current time (see the phase list in engine.cpp).
    void runFrame();
    // Virtual clock only: advance real time by `seconds`, then run one frame.
    void advance(double seconds);
    // Virtual clock only: frames of `frameSeconds` until `seconds` have passed.
    void runFor(double seconds, double frameSeconds = 1.0 / 60.0);
    // Virtual clock only: frames until `done` holds or `maxSeconds` pass; true if done.
    bool runUntil(const std::function<bool()>& done, double maxSeconds,
                  double frameSeconds = 1.0 / 60.0);

    // Tells every running behaviour that the application paused or resumed.
    void setApplicationPaused(bool paused);
    void setPhysics(PhysicsSimulation* physics) { physics_ = physics; }
    // The engine's own physics world, made with it and gone before its objects'
    // memory is: colliders and bodies find it through Engine::current().
    PhysicsWorld& physicsWorld() { return *world_; }
    VirtualClock* virtualClock() { return ownClock_.get(); }
    // Game time at the start of the current frame; unlike Time::time(), safe to
    // read from any thread (the outside services stamp their records with it).
    double frameGameTime() const { return frameGameTime_.load(std::memory_order_relaxed); }

  private:
    friend class ObjectLifetime;
    friend class FrameDispatch;
    friend struct Time;
    friend class Behaviour;
    friend struct RealTimeAwaiter;
    friend void postToMainThread(std::function<void()>);
    friend std::shared_ptr<const SceneLoad> requestLoad(int);
    friend Scene& scenes::active();
    friend int scenes::registeredCount();
    friend int scenes::buildIndexOf(std::string_view);
    friend void detail::forEachLiveObject(const std::function<bool(GameObject&)>&);

    struct RegisteredScene {
        std::string name;
        SceneBuilder builder;
    };
    struct RealTimeWait {
        double resumeAt;
        std::uint64_t sequence;
        std::coroutine_handle<Async::promise_type> operation;
    };

    void beginFrame();
    void switchSceneIfRequested();
    void runMainThreadWork();
    void resumeRealTimeWaits();
    void runPhysicsSteps();
    void startPendingBehaviours();
    void runDelayedCalls();
    void resumeRoutines();
    void destroyMarkedObjects();
    void sweep();

    EngineDef def_;
    std::unique_ptr<VirtualClock> ownClock_;
    Clock* clock_;
    std::unique_ptr<PhysicsWorld> world_;
    PhysicsSimulation* physics_ = nullptr;

    // Time, sampled in beginFrame.
    double startClock_ = 0;
    double lastClock_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    double gameTime_ = 0;
    std::atomic<double> frameGameTime_{0};
    double physicsTime_ = 0;
    double physicsAccumulator_ = 0;
    double realTime_ = 0;
    std::int64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;

    // Scenes.
    std::vector<RegisteredScene> registry_;
    std::unique_ptr<Scene> activeScene_;
    Scene survivingScene_{"KeptAcrossLoads", -1};
    Scene* buildingScene_ = nullptr;
    int requestedScene_ = -1;
    std::shared_ptr<SceneLoad> requestedLoad_;

    // Objects, in creation order; destroyed slots are null until the sweep.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<GameObject>> markedObjects_;
    std::vector<Ref<Component>> markedComponents_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Scene>> retiredScenes_;
    int constructionDepth_ = 0;
    std::vector<Ref<Behaviour>> awaitingCreation_;

    // Per phase, the started behaviours that use its hook, in start order. Entries
    // of destroyed behaviours, or of hooks found unused, leave in the sweep (the
    // memory lives until then, so a phase can still test them).
    std::array<std::vector<Behaviour*>, FrameDispatch::kPhaseCount> phases_;
    bool phasesDirty_ = false;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<Behaviour>> routineOwners_;
    DelayedCalls delayedCalls_;

    // Cross-thread work and real-time waits.
    std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadWork_;
    std::vector<RealTimeWait> realTimeWaits_;
    std::uint64_t realTimeSequence_ = 0;
};

}  // namespace engine
