/*
 * Builds the on-foot camera object and the vehicle camera object and returns references to their
 * parts. Both go through one helper that gives them the tag, the culling mask and the flare layer,
 * and each then gets its own movement components. The vehicle rig is switched off at the end, so
 * the on-foot camera is the one active at first.
 */
#include "content/camera_rigs.h"

#include <memory>

#include "content/scene_layers.h"
#include "content/scene_parts.h"
#include "driving/CameraMove.h"
#include "driving/LookAtTargetSetter.h"
#include "driving/PlayerCamera_New.h"
#include "frontend/CameraTransition.h"
#include "platform/audio.h"
#include "platform/engine/objects.h"
#include "platform/rendering/flare_layer.h"
#include "platform/rendering/look_at_constraint.h"

namespace content {
namespace {

engine::Camera& mainCamera(engine::GameObject& object) {
    object.setTag("MainCamera");
    auto& camera = object.addComponent<engine::Camera>();
    camera.setCullingMask(scene_layers::kAllButPreview);
    object.addComponent<engine::FlareLayer>();
    return camera;
}

CameraMovement& buildThirdPersonCamera(engine::GameObject& object) {
    mainCamera(object);
    object.addComponent<PlayerCamera_New>().lineOfSightMask = scene_layers::kViewBlocking;
    object.addComponent<CameraTransition>();
    auto& look = object.addComponent<engine::LookAtConstraint>();
    // The setter is given the constraint just added to the same object, so the constraint has to
    // be created first.
    object.addComponent<LookAtTargetSetter>().lookAtConstraint = look;
    return object.addComponent<CameraMovement>();
}

engine::ChaseCamera& buildVehicleRig(engine::GameObject& rig) {
    auto& chase = rig.addComponent<engine::ChaseCamera>();
    chase.placesCamera = false;
    // The follow point is a separate object, created here under the name that CameraMove declares
    // for its target.
    chase.followPoint = engine::createObject(CameraMove::kTargetName).transform();
    mainCamera(rig);
    auto& view = rig.addComponent<CameraMove>();
    view.fadeTexture = std::make_shared<engine::Texture>(engine::Texture{"FadeBlack", 4, 4});
    rig.addComponent<engine::AudioSource>().setClip({"camera_zoom", 0.4f});
    hiddenChild("NitrousEffect", &rig.transform());
    return chase;
}

}  // namespace

CameraRigs buildCameraRigs() {
    CameraRigs rigs;
    engine::GameObject& tps = engine::createObject("TpsCamera");
    rigs.characterSwitch = buildThirdPersonCamera(tps);
    rigs.tps = tps.getComponent<engine::Camera>();
    engine::GameObject& rig = engine::createObject("VehicleCamera");
    rigs.chase = buildVehicleRig(rig);
    rig.setActive(false);
    rigs.vehicleRig = rig.transform();
    return rigs;
}

}  // namespace content
