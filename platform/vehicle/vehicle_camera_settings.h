#pragma once

#include "platform/engine/behaviour.h"

namespace engine {

// How the chase camera frames this vehicle. A chase camera takes these when it
// is pointed at the vehicle while this component is enabled, and applyNow()
// hands them to every chase camera at once.
class VehicleCameraSettings : public Behaviour {
  public:
    float distance = 6.0f;      // metres behind
    float height = 2.2f;        // metres above the vehicle's origin
    float lookAtHeight = 1.0f;  // the point looked at, above the origin

    void applyNow();
};

}  // namespace engine
