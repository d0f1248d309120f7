#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

// The game-wide control scheme.
enum class ControlMode : int { simple = 1, touch = 2 };

// Relays the HUD's on-screen driving and walking controls into process-wide
// input fields, holds the control scheme and the get-in button. Every operation
// is bound to a HUD control.
class GameControl : public engine::Behaviour {
  public:
    // The live relay; a new gameplay scene's relay replaces it.
    static inline engine::Ref<GameControl> manager;

    // One copy for the process: a new scene's relay leaves them as they were.
    static inline float accelFwd = 0.0f;
    static inline float accelBack = 0.0f;
    static inline float steerAmount = 0.0f;
    static inline bool shift = false;
    static inline bool brake = false;
    static inline bool driving = false;
    static inline bool jump = false;

    // The HUD's get-in button, shown and hidden by the character's proximity trigger.
    engine::Ref<engine::GameObject> getInVehicle;
    ControlMode controlMode = ControlMode::simple;
    // Set in the scene; nothing reads it.
    float restTime = 0.0f;

    static constexpr float kSwitchLockOut = 3.0f;

    void VehicleAccelForward(float amount) { accelFwd = amount; }
    void VehicleAccelBack(float amount) { accelBack = amount; }
    void VehicleSteer(float amount) { steerAmount = amount; }
    void VehicleHandBrake(bool value) { brake = value; }
    void VehicleShift(bool value) { shift = value; }
    // Accepted only once the lock-out since the last accepted request has run out.
    void GetInVehicle() { RequestDriving(true); }
    void GetOutVehicle() { RequestDriving(false); }
    // Whether a get-in or get-out request now would be ignored. Unlike `driving`,
    // which outlives the scene, the lock-out starts afresh with each scene's relay.
    bool SwitchLockedOut() const { return drivingTimer != 0.0f; }
    // Nothing in the game clears the request again.
    void Jumping() { jump = true; }
    // The HUD carries these buttons, but they switch nothing in this game.
    void CameraSwitch() {}
    void KICK() {}

  protected:
    void onCreate() override;
    void onUpdate() override;

  private:
    void RequestDriving(bool wanted);

    // Game time left before another get-in or get-out request counts.
    float drivingTimer = 0.0f;
};
