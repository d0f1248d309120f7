#pragma once

namespace engine {

// Hears a vehicle's sliding flag. The vehicle controller calls it at every
// physics step, right after it computed the flag, on the first component of its
// own object that implements this, whether that component is enabled or not.
class DriftListener {
  public:
    virtual ~DriftListener() = default;
    // True while the rear-right wheel's sideways slip exceeds VehicleController::kDriftSlip.
    virtual void UpdateDriftStatus(bool isdrift) = 0;
};

}  // namespace engine
