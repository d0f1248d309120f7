#pragma once

#include <memory>

#include "gameplay/RCCButtons_Newe.h"
#include "gameplay/UiManagerObject.h"
#include "gameplay/VehicleNitrous.h"
#include "platform/audio.h"
#include "platform/engine/game_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/driving_controls.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_settings.h"
#include "support/game_test.h"

namespace engine::testing {

// The HUD's nitrous gauge, count and ad offer; the driving controls; and a car
// on wide flat ground with the game's nitrous step, its driving camera (with
// the flame as its child) and two blow-off clips. Frames are one physics step.
class DrivingControlsTest : public testing_support::GameTest {
  protected:
    static constexpr double kStep = 0.02;

    DrivingControlsTest();
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.advance(kStep);
    }
    // The controls, made after the test has stored what their start reads.
    RCCButtons_Newe& addControls(ControllerType type = ControllerType::Mobile);
    static DrivingButton& button(const char* name, Transform& parent);

    UiManagerObject* hud = nullptr;
    ui::Image* gauge = nullptr;
    ui::Text* charges = nullptr;
    GameObject* adOffer = nullptr;
    GameObject* car = nullptr;
    VehicleController* controller = nullptr;
    VehicleNitrous* nitrous = nullptr;
    Camera* camera = nullptr;
    GameObject* flame = nullptr;
    std::shared_ptr<VehicleSettings> settings = std::make_shared<VehicleSettings>();
    RCCButtons_Newe* controls = nullptr;
};

}  // namespace engine::testing
