/*
 * Assembles the walking character as a template and places an instance of it. The root object
 * carries the physics and control components, while a child object carries only the visible shape.
 */
#include "runtime/character/character_template.h"

#include "platform/character.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/renderer.h"

namespace engine {

GameObject& spawnCharacter(Vector3 position, Quaternion rotation) {
    const Template character{
        "Character", [](GameObject& root) {
            auto& body = root.addComponent<RigidBody>();
            body.setMass(70.0f);
            // Turning is left to ThirdPersonCharacter, which sets the transform's rotation itself.
            body.setConstraints(RigidBodyConstraints::FreezeRotation);
            auto& capsule = root.addComponent<CapsuleCollider>();
            capsule.setRadius(0.3f);
            capsule.setHeight(1.8f);
            // Half the 1.8 height, so the capsule's lower end sits at the root's origin, from
            // which the ground check measures.
            capsule.setCenter({0.0f, 0.9f, 0.0f});
            // The character walks by setting its speed; friction would only
            // drag.
            capsule.setMaterial({.name = "Character", .friction = 0.0f});
            GameObject& figure = createObject("Body", &root.transform());
            figure.transform().setLocalPosition({0.0f, 0.9f, 0.0f});
            // The shape matches the collider: 0.6 is twice the radius of 0.3. Change the two
            // together.
            figure.addComponent<Renderer>().setVisual({.shape = Shape::Capsule,
                                                       .size = {0.6f, 1.8f, 0.6f},
                                                       .color = {0.2f, 0.4f, 0.85f, 1.0f},
                                                       .mesh = {}});
            root.addComponent<ThirdPersonCharacter>();
            // CharacterInput looks for ThirdPersonCharacter on its own object, so both belong on
            // the root.
            root.addComponent<CharacterInput>();
        }};
    return instantiate(character, position, rotation);
}

}  // namespace engine
