/*
 * Runs the orbiting menu camera and two turntables through real frames and compares the resulting
 * angles, distances, fade and field of view. The fixture wires the camera to a stand, a lens and a
 * button group; the tests then choose a preset or start a drag, feed the touch axes or the
 * pointer, advance time and read the result. Three things compete for the yaw: a preset's glide,
 * the auto-orbit and the drag, and most checks are about which of them may act.
 */
#include "frontend/CameraRotate.h"

#include <gtest/gtest.h>

#include "frontend/CamRotate.h"
#include "frontend/CameraRotation.h"
#include "platform/engine/objects.h"
#include "platform/touch_controls.h"
#include "platform/ui/canvas_group.h"
#include "support/game_test.h"

namespace {

// A camera orbiting a stand at the origin, with the buttons it fades.
class CameraRotateTest : public testing_support::GameTest {
  protected:
    CameraRotateTest() {
        engine::GameObject& stand = engine::createObject("Stand");
        engine::GameObject& buttons = engine::createObject("Buttons");
        canvas = &buttons.addComponent<engine::ui::CanvasGroup>();
        engine::GameObject& camera = engine::createObject("Camera");
        camera.transform().setPosition({0, 2, -8});
        lens = &camera.addComponent<engine::Camera>();
        orbit = &camera.addComponent<CameraRotate>();
        orbit->targetObject = stand.transform();
        orbit->CameraObject = *lens;
        orbit->_Canvas = *canvas;
        // The references are set before this first frame, so the component's first update already
        // finds them.
        frames(1);
    }

    CameraRotate* orbit = nullptr;
    engine::Camera* lens = nullptr;
    engine::ui::CanvasGroup* canvas = nullptr;
};

TEST_F(CameraRotateTest, EachPresetGlidesToItsViewpointInTwentyFrames) {
    struct Preset {
        const char* name;
        // A pointer to a member function lets one loop call all the setters; it is called below
        // through a reference to the camera.
        void (CameraRotate::*set)();
        float yaw;
        float pitch;
        float distance;  // the glide aims elsewhere; the preset's limits win
        bool rimView;
    };
    const Preset presets[] = {{"car", &CameraRotate::SetCarMianPos, 247.8f, 6.45f, 7.8f, false},
                              {"character", &CameraRotate::SetChracterPos, -90, 9, 4, false},
                              {"plate", &CameraRotate::SetPlatePaintPos, 40, 10, 6, false},
                              {"body", &CameraRotate::SetBodyPaintPos, 200, 20, 20, false},
                              {"rims", &CameraRotate::SetRimPos, -103.18f, 0, 15, true}};
    // The presets run one after another on the same camera, so each glide starts from the previous
    // preset's view and a limit left over from that one would show up here.
    for (const Preset& p : presets) {
        CameraRotate& camera = *orbit;
        (camera.*p.set)();
        // One frame short of the full glide, the yaw must not have arrived yet; the single frame
        // after it must land exactly on the value.
        frames(CameraRotate::kGlideFrames - 1);
        EXPECT_NE(orbit->xDeg, p.yaw) << p.name << ": still gliding";
        frames(1);
        EXPECT_FLOAT_EQ(orbit->xDeg, p.yaw) << p.name;
        EXPECT_FLOAT_EQ(orbit->yDeg, p.pitch) << p.name;
        EXPECT_FLOAT_EQ(orbit->desiredDistance, p.distance) << p.name;
        EXPECT_EQ(orbit->isrimSelect, p.rimView) << p.name;
        seconds(5.0);
        // The preset holds the view (no auto-orbit) until a drag ends.
        EXPECT_FLOAT_EQ(orbit->xDeg, p.yaw) << p.name;
        EXPECT_NEAR(orbit->currentDistance, p.distance, 0.05f) << p.name;
        // Measures the real position of the camera against the point it orbits, so that a correct
        // distance field with a wrongly placed camera still fails.
        EXPECT_NEAR(engine::distance(orbit->transform().position(),
                                     orbit->targetObject->position() - orbit->targetOffset),
                    p.distance, 0.05f)
            << p.name;
    }
}

TEST_F(CameraRotateTest, ADragNarrowsTheViewFadesTheButtonsAndKeepsThePitchInItsLimits) {
    orbit->Drage(1);
    frames(20);
    EXPECT_FLOAT_EQ(canvas->alpha(), 0.0f);
    frames(40);
    EXPECT_NEAR(lens->fieldOfView(), 50.0f, 0.2f);
    services.touch.setAxis(engine::TouchControls::kMouseY, -50.0f);
    // A large axis value held for 30 frames pushes the yaw hard, which is why only its range of
    // one full turn either way is checked.
    services.touch.setAxis(engine::TouchControls::kMouseX, 120.0f);
    frames(30);
    // The pitch moves against the vertical axis: -50 drives it to the upper limit of 80, and +50
    // below to the lower limit of -80.
    EXPECT_FLOAT_EQ(orbit->yDeg, 80.0f);
    EXPECT_LE(orbit->xDeg, 360.0f);
    EXPECT_GE(orbit->xDeg, -360.0f);
    services.touch.setAxis(engine::TouchControls::kMouseY, 50.0f);
    frames(30);
    EXPECT_FLOAT_EQ(orbit->yDeg, -80.0f);

    // The axes are let go before the drag ends, so no input is left when the auto-orbit is
    // measured.
    services.touch.releaseAll();
    orbit->Drage(0);
    seconds(1.0);
    EXPECT_FLOAT_EQ(canvas->alpha(), 1.0f);
    EXPECT_NEAR(lens->fieldOfView(), 60.0f, 0.2f);
    EXPECT_FALSE(orbit->isDragging);
    // The auto-orbit is back: 10 degrees a second with the defaults.
    const float yaw = orbit->xDeg;
    seconds(1.0);
    EXPECT_NEAR(orbit->xDeg - yaw, 10.0f, 0.05f);
}

TEST_F(CameraRotateTest, TheRimViewStopsTheAutoOrbitButNotTheDrag) {
    orbit->SetRimPos();
    // Ending a drag normally brings the auto-orbit back after a preset, so the still yaw below is
    // due to the rim view and not to the preset's hold.
    orbit->Drage(0);
    seconds(1.0);
    const float yaw = orbit->xDeg;
    seconds(1.0);
    EXPECT_FLOAT_EQ(orbit->xDeg, yaw);
    orbit->Drage(1);
    services.touch.setAxis(engine::TouchControls::kMouseX, 1.0f);
    frames(10);
    // Ten frames with the axis at 1, each adding 200 * 0.02 = 4 degrees, make 40. The auto-orbit
    // adds nothing to it in this view.
    EXPECT_NEAR(orbit->xDeg - yaw, 10 * 200 * 0.02f, 1e-3f);
}

TEST_F(CameraRotateTest, AVehicleChangePunchesTheViewAndItComesBack) {
    seconds(1.0);
    orbit->ChangeCameraViewForCar();
    // No frame runs between the call and this check, so the view narrows within the call itself;
    // the way back to 60 takes place in the frames after it.
    EXPECT_NEAR(lens->fieldOfView(), 53.0f, 0.2f);
    seconds(0.8);
    EXPECT_NEAR(lens->fieldOfView(), 60.0f, 0.2f);
}

TEST_F(CameraRotateTest, TheTurntablesTurnOnTheirOwnAndUnderTheDragOnlyWhereAllowed) {
    engine::GameObject& handle = engine::createObject("Handle");
    engine::GameObject& pivot = engine::createObject("Pivot");
    auto& turntable = engine::createObject("Turntable").addComponent<CameraRotation>();
    turntable.target = handle.transform();
    turntable.camObj = pivot.transform();
    turntable.speed = 30.0f;
    turntable.isMainMenu = true;
    auto& dragTable = engine::createObject("DragTable").addComponent<CamRotate>();
    engine::GameObject& dragHandle = engine::createObject("DragHandle");
    dragTable.target = dragHandle.transform();
    // With no speed of its own, this table turns by the drag alone, which keeps the 20 degrees
    // below exact.
    dragTable.speed = 0.0f;
    dragTable.ismainmenu = false;
    dragTable.Drag(1);

    seconds(1.0);
    // At 30 degrees a second the handle has turned 30 after one second; the pivot, lagging by a
    // tenth of a second, is 3 degrees short of that.
    EXPECT_NEAR(handle.transform().eulerAngles().y, 30.0f, 0.1f);
    // The pivot swings after it, a tenth of a second behind.
    EXPECT_NEAR(pivot.transform().eulerAngles().y, 27.0f, 0.2f);

    // A 100-pixel drag turns a draggable turntable 20 degrees, not the menu's.
    services.pointer.press({500, 500});
    frames(1);
    services.pointer.moveTo({600, 500});
    frames(1);
    services.pointer.release();
    frames(1);
    EXPECT_NEAR(dragHandle.transform().eulerAngles().y, 20.0f, 0.01f);
    // The press, the move and the release took one frame each. Three frames at 60 a second add 1.5
    // degrees of the table's own turning and nothing from the drag.
    EXPECT_NEAR(handle.transform().eulerAngles().y, 30.0f + 3 * 30.0f / 60.0f, 0.1f);
}

}  // namespace
