/*
 * Turns the touch axes into one move() call per physics step, relative to where the camera faces
 * along the ground, or to the world axes without a camera.
 */
#include "platform/character.h"
#include "platform/engine/game_object.h"
#include "platform/touch_controls.h"
#include "runtime/math/flat.h"

namespace engine {

void CharacterInput::onPhysicsStep() {
    auto* character = getComponent<ThirdPersonCharacter>();
    if (!character) return;
    Vector3 forward = Vector3::forward();
    Vector3 right = Vector3::right();
    if (const Transform* camera = cameraTransform.get()) {
        const Vector3 viewForward = flat(camera->forward()).normalized();
        // A camera looking straight down has no heading on the ground, so the world axes stay in
        // use.
        if (viewForward != Vector3{}) {
            forward = viewForward;
            right = cross(Vector3::up(), forward);
        }
    }
    const TouchControls& touch = touchControls();
    const float across = touch.axis(TouchControls::kHorizontal);
    const float along = touch.axis(TouchControls::kVertical);
    character->move(forward * along + right * across, touch.axis(TouchControls::kJump) > 0.5f);
}

void CharacterInput::onDisable() {
    // move() keeps its direction until the next call, so without this the character would walk on.
    if (auto* character = getComponent<ThirdPersonCharacter>()) character->move({}, false);
}

}  // namespace engine
