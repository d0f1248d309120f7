#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/vehicle/driving_controls.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_settings.h"

// The game's layer over the on-screen driving controls: it presses the pedal and
// steering buttons from the keyboard, hands the controls to every vehicle the
// player can drive, and runs the nitrous charges: a burst at full throttle from
// the nitro button until the HUD's gauge runs dry, then one charge less, and
// the rewarded-ad offer once they are used up.
class RCCButtons_Newe : public engine::Behaviour {
  public:
    static constexpr float kBoost = 2.5f;
    static constexpr float kNoBoost = 1.0f;
    // A burst ends once the gauge reads this or less.
    static constexpr float kGaugeEmpty = 0.05f;
    static constexpr float kFullTank = 100.0f;
    // Stored charges below this end a burst with the ad offer instead of a count down.
    static constexpr int kChargesToCount = 2;

    engine::Ref<engine::DrivingButton> raceButton;
    engine::Ref<engine::DrivingButton> brakeButton;
    engine::Ref<engine::DrivingButton> leftButton;
    engine::Ref<engine::DrivingButton> rightButton;
    engine::Ref<engine::DrivingButton> handbrakeButton;
    // Counts only while it runs: the HUD shows it for the steering-wheel style.
    engine::Ref<engine::SteeringWheel> steeringWheel;
    // Steering per g of sideways tilt, for the tilt style.
    float tiltSensitivity = 2.0f;
    // Whether these controls are in use; keyboard-only driving leaves the nitrous
    // charges' HUD alone.
    std::shared_ptr<const engine::VehicleSettings> settings = engine::VehicleSettings::defaults();

    // A burst is under way.
    bool Nos = false;

    // Bound to the HUD's nitro button; true starts a burst.
    void setNos(bool input);
    // The rewarded refill: the ad offer goes, the count shows again and every
    // tank the player can use is full.
    void FillNos();

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    // What the controls reach: every live controller that can be controlled
    // and is not driven by an AI.
    static std::vector<engine::VehicleController*> PlayerVehicles();
    static void FillPlayerTanks();
    void MirrorKeys() const;
    float Steering() const;
    void Drive(engine::VehicleController& controller);
    void EndBurst(engine::VehicleController& controller);
    float GaugeLevel(const engine::VehicleController& controller) const;

    engine::Ref<engine::ui::Image> nosGauge;
};
