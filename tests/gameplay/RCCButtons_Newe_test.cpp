/*
 * Feeds keys, touch buttons, the wheel and tilt into the driving controls, runs fixed steps and
 * checks what arrives at the vehicle controller, the charge label and the ad offer. Input set
 * before a step shows its effect after it, so the tests set, step and then read. The stored
 * control style and nitrous count come from PrefsManager and are set by the cases that depend on
 * them.
 */
#include "gameplay/RCCButtons_Newe.h"

#include <gtest/gtest.h>

#include "gameplay/driving_controls_fixture.h"
#include "platform/input.h"
#include "runtime/vehicle/vehicle_template.h"
#include "state/PrefsManager.h"

namespace engine::testing {
namespace {

// Keys act on the moment of pressing and the moment of release, not while held. That is why a
// button let go by touch stays up although its key is still down, and why a touched button is let
// go when the key comes up.
TEST_F(DrivingControlsTest, EachKeyOfAPairPressesAndReleasesItsButtonAndOtherwiseLeavesItToTouch) {
    auto& buttons = addControls();
    const struct {
        KeyCode key;
        Ref<DrivingButton> button;
    } cases[] = {
        {KeyCode::W, buttons.raceButton},  {KeyCode::UpArrow, buttons.raceButton},
        {KeyCode::S, buttons.brakeButton}, {KeyCode::DownArrow, buttons.brakeButton},
        {KeyCode::A, buttons.leftButton},  {KeyCode::LeftArrow, buttons.leftButton},
        {KeyCode::D, buttons.rightButton}, {KeyCode::RightArrow, buttons.rightButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        services.input.press(c.key);
        steps(1);
        EXPECT_TRUE(c.button->pressing());
        c.button->setPressing(false);  // a finger lets go while the key is held
        steps(1);
        EXPECT_FALSE(c.button->pressing());
        c.button->setPressing(true);
        services.input.release(c.key);
        steps(1);
        EXPECT_FALSE(c.button->pressing());
    }
}

TEST_F(DrivingControlsTest, TheControlsReachOnlyVehiclesThePlayerCanControl) {
    GameObject& ai = spawnVehicle({10, 0, 0});
    ai.getComponent<VehicleController>()->aiDriven = true;
    GameObject& parked = spawnVehicle({-10, 0, 0});
    parked.getComponent<VehicleController>()->canControl = false;
    auto& buttons = addControls();
    auto& wheel = button("Wheel", buttons.transform()).gameObject().addComponent<SteeringWheel>();
    buttons.steeringWheel = wheel;
    wheel.setInput(0.25f);
    services.input.setAcceleration({0.1f, 0, -1});
    buttons.raceButton->setPressing(true);
    buttons.rightButton->setPressing(true);
    buttons.handbrakeButton->setPressing(true);

    // The steering sources add up and are not clamped to 1. Arrows give 1 from the right button
    // plus 0.25 from the wheel, 1.25 in all; with tilt, the acceleration of 0.1 adds another 0.2,
    // making 1.45.
    const struct {
        int style;  // stored "Controls": 0 arrows, 1 wheel, 2 tilt
        float steer;
    } cases[] = {{0, 1.25f}, {2, 1.45f}};
    for (const auto& c : cases) {
        PrefsManager::SetControlls(c.style);
        steps(1);
        EXPECT_EQ(controller->gasInput, 1.0f);
        EXPECT_EQ(controller->brakeInput, 0.0f);
        EXPECT_FLOAT_EQ(controller->steerInput, c.steer) << c.style;
        EXPECT_EQ(controller->handbrakeInput, 1.0f);
        // The boost rests at 1, not 0, so this means that no burst is running.
        EXPECT_EQ(controller->boostInput, 1.0f);
    }
    for (GameObject* other : {&ai, &parked}) {
        EXPECT_EQ(other->getComponent<VehicleController>()->gasInput, 0.0f);
        EXPECT_EQ(other->getComponent<VehicleController>()->steerInput, 0.0f);
    }
    // An inactive wheel no longer adds its 0.25, which leaves the 1 of the right button.
    wheel.gameObject().setActive(false);  // another style's control, hidden
    PrefsManager::SetControlls(0);
    steps(1);
    EXPECT_FLOAT_EQ(controller->steerInput, 1.0f);
}

TEST_F(DrivingControlsTest, TheStartShowsTheChargesOrTheAdOfferForTheOnScreenControlsOnly) {
    const struct {
        int charges;
        ControllerType type;
        const char* text;
        bool offer;
    } cases[] = {
        {3, ControllerType::Mobile, "3", false},
        {0, ControllerType::Mobile, "", true},
        {-1, ControllerType::Mobile, "", true},
        {0, ControllerType::Keyboard, "-", false},
    };
    // The label starts as "-" so that a start which leaves it alone, as with the keyboard, can be
    // told from one that clears it. A negative count is treated like zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charges);
        charges->setText("-");
        adOffer->setActive(false);
        PrefsManager::SetNosCounter(c.charges);
        addControls(c.type);
        steps(1);
        EXPECT_EQ(charges->text(), c.text);
        EXPECT_EQ(adOffer->activeSelf(), c.offer);
        // The start logic runs once per set of controls, so the old set is destroyed, with a step
        // for that to take effect, before the next case adds its own.
        destroy(controls->gameObject());
        steps(1);
    }
}

TEST_F(DrivingControlsTest, ABurstRunsAtFullThrottleUntilTheGaugeRunsDryThenUsesUpACharge) {
    auto& buttons = addControls();
    steps(5);
    EXPECT_EQ(charges->text(), "2");  // the stored default
    const struct {
        const char* text;
        bool offer;
        int stored;
    } bursts[] = {{"1", false, 1}, {"", true, 1}};
    for (const auto& burst : bursts) {
        SCOPED_TRACE(burst.text);
        buttons.setNos(true);
        int length = 0;
        // The limit of 400 steps ends the loop even if the burst never does; the length check
        // below would then fail.
        for (; buttons.Nos && length < 400; ++length) {
            steps(1);
            // Nos may go off during the step just run, and full throttle is promised only while it
            // is on.
            if (buttons.Nos) {
                EXPECT_EQ(controller->gasInput, 1.0f);
            }
        }
        EXPECT_NEAR(length * kStep, 3.8, 0.05);
        EXPECT_EQ(controller->boostInput, 1.0f);
        EXPECT_EQ(controller->nitrous, 100.0f);
        EXPECT_EQ(charges->text(), burst.text);
        EXPECT_EQ(adOffer->activeSelf(), burst.offer);
        EXPECT_EQ(PrefsManager::GetNosCounter(), burst.stored);
        // The tank is full again as soon as the burst ends, but the throttle and the gauge are
        // worked out anew in the next step. No pedal is pressed, so the throttle falls to 0.
        steps(1);
        EXPECT_EQ(controller->gasInput, 0.0f);  // the pedal again
        EXPECT_EQ(gauge->fillAmount(), 1.0f);
    }
    EXPECT_GT(controller->speed(), 15.0f);
}

// No step is run after the refill, so the label, the offer and the tank must change within the
// call itself. The rival starts with the same 10 in its tank and must keep it, being driven by the
// AI.
TEST_F(DrivingControlsTest, TheRewardedRefillHidesTheOfferShowsTheChargesAndFillsThePlayersTanks) {
    GameObject& ai = spawnVehicle({10, 0, 0});
    auto& rival = *ai.getComponent<VehicleController>();
    rival.aiDriven = true;
    auto& buttons = addControls();
    adOffer->setActive(true);
    controller->nitrous = rival.nitrous = 10;
    PrefsManager::SetNosCounter(2);
    buttons.FillNos();
    EXPECT_FALSE(adOffer->activeSelf());
    EXPECT_EQ(charges->text(), "2");
    EXPECT_EQ(controller->nitrous, 100.0f);
    EXPECT_EQ(rival.nitrous, 10.0f);
}

}  // namespace
}  // namespace engine::testing
