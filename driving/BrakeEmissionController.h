#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/rendering/material.h"
#include "platform/vehicle/vehicle_controller.h"

// Lights the brake lights while the driver brakes.
class BrakeEmissionController : public engine::Behaviour {
  public:
    engine::Ref<engine::VehicleController> carController;
    // The brake lights' material; shared, so every light using it glows together.
    std::shared_ptr<engine::Material> emissionMaterial;

    static constexpr const char* kEmissionKeyword = "_EMISSION";

    void SetEmission(bool enable);

  protected:
    void onUpdate() override;

  private:
    // Whether the lights were last switched on, so a released brake switches
    // them off once rather than touching the material every frame.
    bool isBraking = false;
};
