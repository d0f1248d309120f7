/*
 * Covers small components that act on time alone: two spinners, two delayed switches and a
 * frame-time readout. Most tests step the engine for a known time at 60 frames per second and
 * compare the outcome with hand-computed values; the delayed switches are watched through probes
 * that write their hooks into the fixture's journal.
 */
#include <gtest/gtest.h>

#include "driving/Rotate.h"
#include "driving/Rotatee.h"
#include "driving/SetBehaviourState.h"
#include "driving/SetBehavioursState.h"
#include "driving/fpsDisplay.h"
#include "engine/engine_fixture.h"
#include "math/near.h"
#include "platform/engine/time.h"
#include "runtime/device/screen_stand_in.h"
#include "runtime/gui/recording_gui.h"

namespace engine::testing {
namespace {

using SmallBehaviours = EngineTest;

TEST_F(SmallBehaviours, RotateSpinsAboutItsOwnForwardAxis) {
    GameObject& wheel = createObject("Wheel");
    wheel.transform().setEulerAngles({0, 90, 0});
    wheel.addComponent<Rotate>();
    frames(60);
    // One second at 100 degrees per second. The spin stands on the right of the product, which
    // applies it about the wheel's own axis; on the left it would turn about the world's z.
    const Quaternion expected = Quaternion::euler(0, 90, 0) * Quaternion::euler(0, 0, 100);
    EXPECT_TRUE(test::sameRotation(wheel.transform().rotation(), expected, 1e-3f));
}

TEST_F(SmallBehaviours, RotateeOverwritesAnyTurnOthersGiveItsObject) {
    GameObject& sign = createObject("Sign");
    sign.transform().setEulerAngles({20, 10, 0});
    sign.addComponent<Rotatee>();
    frames(30);
    sign.transform().setEulerAngles({0, 0, 45});
    frames(30);
    // The yaw grows from 10 by 100 degrees over the two half seconds. The pitch of 20 survives and
    // the roll of 45 is gone, so the component keeps its own angles and does not read them back
    // from the object.
    const Quaternion expected = Quaternion::euler(20, 110, 0);
    EXPECT_TRUE(test::sameRotation(sign.transform().rotation(), expected, 1e-3f));
}

class TimedSwitches : public EngineTest {
  protected:
    Probe& target(const char* label) {
        Probe& probe = createObject(label).addComponent<Probe>(&journal, label);
        // Leaves the per-frame hooks out of the journal, so that it shows just the switching.
        probe.recordFrames = false;
        return probe;
    }
};

TEST_F(TimedSwitches, OneComponentIsSwitchedOnceTheWaitIsOver) {
    Probe& lamp = target("lamp");
    lamp.setEnabled(false);
    SetBehaviourState& timer = createObject("Timer").addComponent<SetBehaviourState>();
    timer.initialWait = 2.0f;
    timer.SetToState = true;
    timer.Behaviour = lamp;
    // Checks 0.1 s before the two-second wait ends and 0.1 s after it.
    seconds(1.9);
    EXPECT_FALSE(lamp.enabled());
    seconds(0.2);
    EXPECT_TRUE(lamp.enabled());
}

TEST_F(TimedSwitches, EveryListedComponentIsSwitchedInListOrderPassingOverDestroyedOnes) {
    Probe& first = target("first");
    Probe& gone = target("gone");
    Probe& last = target("last");
    SetBehavioursState& timer = createObject("Timer").addComponent<SetBehavioursState>();
    timer.initialWait = 1.0f;
    timer.Behaviours = {first, gone, last};
    destroyImmediate(gone.gameObject());
    frames(1);
    // Drops the entries from creating the probes and destroying one of them, so what follows comes
    // from the timer. SetToState is left alone here, and the listed components are disabled.
    journal.clear();
    seconds(1.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:disable", "last:disable"}));
}

TEST(FrameTimeReadout, ShowsMillisecondsFramesPerSecondAndThePhysicsStep) {
    EXPECT_EQ(fpsDisplay::Readout(1.0f / 60.0f, 0.02f), "16.7 ms (60 fps)  0.02");
    EXPECT_EQ(fpsDisplay::Readout(0.04f, 0.0166f), "40.0 ms (25 fps)  0.0166");
    // A frame time of zero must give 0 fps, not a division by zero.
    EXPECT_EQ(fpsDisplay::Readout(0.0f, 0.02f), "0.0 ms (0 fps)  0.02");
}

TEST_F(SmallBehaviours, TheReadoutSitsAtTheLeftTwoHundredFiftyPixelsDownScaledToTheScreen) {
    ScreenStandIn screen;
    screen.setSize(1280, 720);
    ServiceInstall<Screen> screenInstall(screen);
    RecordingGui gui;
    ServiceInstall<Gui> guiInstall(gui);
    GameObject& readout = createObject("Fps");
    readout.addComponent<fpsDisplay>();
    seconds(3.0);
    ASSERT_EQ(gui.labels().size(), 1u);
    const RecordingGui::Label& label = gui.labels().front();
    EXPECT_EQ(label.rect, (GuiRect{0, 250, 1280, 14}));
    EXPECT_EQ(label.style.fontSize, 28);
    EXPECT_EQ(label.style.alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(label.style.textColor, Color::white());
    EXPECT_EQ(label.text, "16.7 ms (60 fps)  0.02");
    destroyImmediate(readout);
}

}  // namespace
}  // namespace engine::testing
