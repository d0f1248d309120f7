/*
 * Turns a ShapeDef into a finished game object. Both builders follow the same path: place()
 * creates and poses the object, then come the collider, an optional rigid body and an optional
 * renderer. The ground is a box built through buildBox().
 */
#include "runtime/physics/scene_shapes.h"

#include "platform/engine/objects.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/rendering/renderer.h"

namespace engine {
namespace {

GameObject& place(const ShapeDef& def) {
    GameObject& object = createObject(def.name);
    object.transform().setPosition(def.position);
    object.transform().setRotation(def.rotation);
    object.setLayer(def.layer);
    object.setTag(def.tag);
    return object;
}

void addBody(GameObject& object, const ShapeDef& def) {
    // A kinematic shape gets a body even at mass 0; anything else without a positive mass stays
    // scenery.
    if (def.mass <= 0.0f && !def.kinematic) return;
    auto& body = object.addComponent<RigidBody>();
    // setMass() refuses 0 with an error, so a massless kinematic body keeps the mass it was
    // created with.
    if (def.mass > 0.0f) body.setMass(def.mass);
    body.setKinematic(def.kinematic);
}

void addLook(GameObject& object, const ShapeDef& def, Shape shape, Vector3 size) {
    if (!def.color) return;
    object.addComponent<Renderer>().setVisual(
        {.shape = shape, .size = size, .color = *def.color, .mesh = {}});
}

}  // namespace

GameObject& buildBox(const ShapeDef& def) {
    GameObject& object = place(def);
    auto& collider = object.addComponent<BoxCollider>();
    collider.setSize(def.size);
    collider.setTrigger(def.trigger);
    addBody(object, def);
    addLook(object, def, Shape::Box, def.size);
    return object;
}

GameObject& buildSphere(const ShapeDef& def) {
    GameObject& object = place(def);
    auto& collider = object.addComponent<SphereCollider>();
    collider.setRadius(def.size.x * 0.5f);
    collider.setTrigger(def.trigger);
    addBody(object, def);
    // Only size.x counts for a sphere, so the visual takes it on all three axes: size.x = 2 gives
    // radius 1 and a look 2 across.
    addLook(object, def, Shape::Sphere, Vector3::one() * def.size.x);
    return object;
}

GameObject& buildGround(float size, float height, std::optional<Color> color) {
    // The slab is 1 thick, so its centre lies half a unit below the wanted top: height 3 puts it
    // at 2.5. Mass stays 0, hence no rigid body.
    return buildBox({.name = "Ground",
                     .position = {0.0f, height - 0.5f, 0.0f},
                     .size = {size, 1.0f, size},
                     .color = color});
}

}  // namespace engine
