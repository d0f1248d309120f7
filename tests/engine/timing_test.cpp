/*
 * Checks delayed calls, routines and async operations against two clocks. Delayed calls and
 * waitSeconds follow game time, which stops at time scale zero, while waitRealMilliseconds goes
 * on. Each test starts a wait, advances the engine to just before and just after the due moment,
 * and reads flags or lists that the resumed code writes. The other tests cover what ends a wait
 * early: cancelling, deactivating the object or destroying it.
 */
#include "engine_fixture.h"
#include "platform/engine/async.h"
#include "platform/engine/time.h"

namespace engine::testing {
namespace {

struct Timed : Behaviour {
    std::vector<std::string> fired;
    void schedule(const std::string& name, float delay) {
        // The name is captured by value, because the call fires long after this function has
        // returned and its reference parameter may be gone.
        invoke(name, delay, [this, name] { fired.push_back(name); });
    }
};

class DelayedCalls : public EngineTest {};

TEST_F(DelayedCalls, RunAfterGameTimeAndHoldWhileTimeScaleIsZero) {
    Timed& timed = createObject("a").addComponent<Timed>();
    timed.schedule("offimage", 2.0f);
    seconds(1.0);
    Time::setTimeScale(0);
    seconds(5.0);
    EXPECT_TRUE(timed.fired.empty());
    EXPECT_TRUE(timed.isInvoking("offimage"));
    Time::setTimeScale(1);
    // The five paused seconds do not count: 1.0 + 0.9 makes 1.9 s of game time, and the 0.2 below
    // brings 2.1, past the delay of 2.
    seconds(0.9);
    EXPECT_TRUE(timed.fired.empty());
    seconds(0.2);
    EXPECT_EQ(timed.fired, std::vector<std::string>{"offimage"});
}

TEST_F(DelayedCalls, KeepRunningWhileDisabledOrInactiveButDieWithTheirComponent) {
    GameObject& checkpoint = createObject("checkpoint");
    Timed& timed = checkpoint.addComponent<Timed>();
    timed.schedule("OffEffect", 1.0f);
    timed.setEnabled(false);
    checkpoint.setActive(false);
    seconds(1.1);
    EXPECT_EQ(timed.fired, std::vector<std::string>{"OffEffect"});

    GameObject& doomed = createObject("doomed");
    // The flag lives in the test and not in the component, so it can still be read after the
    // component is destroyed.
    bool ran = false;
    doomed.addComponent<Timed>().invoke("late", 1.0f, [&ran] { ran = true; });
    destroy(doomed);
    seconds(2.0);
    EXPECT_FALSE(ran);
}

TEST_F(DelayedCalls, CancelRepeatAndZeroDelay) {
    Timed& timed = createObject("a").addComponent<Timed>();
    int ticks = 0;
    timed.invokeRepeating("tick", 1.0f, 0.5f, [&ticks] { ++ticks; });
    timed.schedule("Desactive", 1.0f);
    timed.cancelInvoke("Desactive");
    // The extra 0.05 s puts the third tick clearly inside the span and leaves the fourth, due at
    // 2.5, outside it.
    seconds(2.05);
    EXPECT_EQ(ticks, 3);  // at 1.0, 1.5 and 2.0
    timed.cancelAllInvokes();
    // Four more ticks, at 2.5, 3.0, 3.5 and 4.0, would fall into this span if the repeat were
    // still running.
    seconds(2.0);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(timed.fired.empty());
}

TEST_F(DelayedCalls, ScheduledDestroyRemovesTheComponentLater) {
    GameObject& prop = createObject("prop");
    Timed& body = prop.addComponent<Timed>();
    destroy(body, 5.0f);
    seconds(4.9);
    EXPECT_NE(prop.getComponent<Timed>(), nullptr);
    seconds(0.2);
    EXPECT_EQ(prop.getComponent<Timed>(), nullptr);
}

struct Waiter : Behaviour {
    bool gameTimeDone = false;
    bool realTimeDone = false;
    bool grounded = false;
    int afterGround = 0;
    Routine WaitGameTime() {
        co_await waitSeconds(1.0f);
        gameTimeDone = true;
    }
    Async WaitRealTime() {
        co_await waitRealMilliseconds(500);
        realTimeDone = true;
    }
    Routine CheckisGrounded() {
        co_await waitUntil([this] { return grounded; });
        ++afterGround;
        co_await waitSeconds(1.0f);
        ++afterGround;
    }
};

class Routines : public EngineTest {};

TEST_F(Routines, GameTimeWaitsHoldAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    Waiter& waiter = createObject("a").addComponent<Waiter>();
    Time::setTimeScale(0);
    waiter.startRoutine(waiter.WaitGameTime());
    // This operation is started by a plain call, whereas the Routine above has to be handed to
    // startRoutine.
    waiter.WaitRealTime();
    seconds(0.49);
    EXPECT_FALSE(waiter.realTimeDone);
    seconds(0.03);
    EXPECT_TRUE(waiter.realTimeDone);
    seconds(3.0);
    EXPECT_FALSE(waiter.gameTimeDone);
    Time::setTimeScale(1);
    // Game time starts to count only here. The 3.52 s spent at scale zero added nothing to the
    // one-second wait.
    seconds(1.02);
    EXPECT_TRUE(waiter.gameTimeDone);
}

TEST_F(Routines, ConditionThenGameTime) {
    Waiter& waiter = createObject("a").addComponent<Waiter>();
    waiter.startRoutine(waiter.CheckisGrounded());
    seconds(2.0);
    EXPECT_EQ(waiter.afterGround, 0);
    waiter.grounded = true;
    frames(1);
    EXPECT_EQ(waiter.afterGround, 1);
    // The second wait runs from the frame that saw the condition, not from the start of the
    // routine: 0.98 s is too early, 1.02 s is enough.
    seconds(0.98);
    EXPECT_EQ(waiter.afterGround, 1);
    seconds(0.04);
    EXPECT_EQ(waiter.afterGround, 2);
}

TEST_F(Routines, DeactivationStopsRoutinesForGood) {
    GameObject& object = createObject("a");
    Waiter& waiter = object.addComponent<Waiter>();
    const auto id = waiter.startRoutine(waiter.WaitGameTime());
    object.setActive(false);
    EXPECT_FALSE(waiter.isRoutineRunning(id));
    // Activating the object again must not revive the routine. Two seconds would be enough for its
    // one-second wait to end if it did.
    object.setActive(true);
    seconds(2.0);
    EXPECT_FALSE(waiter.gameTimeDone);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    GameObject& object = createObject("a");
    Waiter& waiter = object.addComponent<Waiter>();
    object.setActive(false);
    // Zero is the id returned for a refused start.
    EXPECT_EQ(waiter.startRoutine(waiter.WaitGameTime()), 0u);
}

struct Outer : Behaviour {
    std::vector<int>* steps;
    explicit Outer(std::vector<int>* s) : steps(s) {}
    Routine Inner() {
        steps->push_back(2);
        co_await waitSeconds(0.5f);
        steps->push_back(3);
    }
    Routine Run() {
        steps->push_back(1);
        co_await Inner();
        steps->push_back(4);
    }
};

TEST_F(Routines, AwaitingARoutineResumesAfterItEnds) {
    std::vector<int> steps;
    Outer& outer = createObject("a").addComponent<Outer>(&steps);
    outer.startRoutine(outer.Run());
    // startRoutine runs the body at once up to its first wait, and awaiting Inner enters it in the
    // same go, so 1 and 2 are there before a frame has passed. Step 4 has to wait for Inner to
    // end.
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    seconds(0.6);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
}

struct Flagged : Behaviour {
    bool* resumed;
    explicit Flagged(bool* r) : resumed(r) {}
    Async GetIn() {
        co_await waitRealMilliseconds(50);
        *resumed = true;
    }
};

TEST_F(Routines, AsyncOperationNeverResumesIntoADestroyedComponent) {
    bool resumed = false;
    GameObject& object = createObject("a");
    object.addComponent<Flagged>(&resumed).GetIn();
    // The 50 ms wait is still pending here, and the 0.2 s below would be enough to resume it.
    destroyImmediate(object);
    seconds(0.2);
    EXPECT_FALSE(resumed);
}

TEST_F(Routines, AsyncOperationResumesInALaterFrameEvenWithZeroDelay) {
    bool resumed = false;
    struct Quick : Behaviour {
        bool* flag;
        explicit Quick(bool* f) : flag(f) {}
        Async Go() {
            co_await waitRealMilliseconds(0);
            *flag = true;
        }
    };
    createObject("a").addComponent<Quick>(&resumed).Go();
    // Even a zero delay suspends, so the caller goes on before the rest of the coroutine runs.
    EXPECT_FALSE(resumed);
    frames(1);
    EXPECT_TRUE(resumed);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(EngineTest, WaitsOfWholeFramesEndOnTheirFrame) {
    Waiter& waiter = createObject("a").addComponent<Waiter>();
    bool called = false;
    waiter.invoke("five", 5.0f, [&called] { called = true; });
    waiter.startRoutine(waiter.WaitGameTime());
    waiter.WaitRealTime();
    frames(30);  // 0.5 s: the real-time wait is due on this very frame
    EXPECT_TRUE(waiter.realTimeDone);
    frames(30);  // 1 s
    EXPECT_TRUE(waiter.gameTimeDone);
    // 30 + 30 + 240 is 300 frames, 5 s at 60 frames a second. Adding up that many frame steps must
    // not leave the clock just short of the delay, or the call would come one frame late.
    frames(240);  // 5 s
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace engine::testing
