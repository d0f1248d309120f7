#pragma once

#include <string>
#include <vector>

#include "platform/math/vector3.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;
class Transform;

// One point where two colliders touch, in world space.
struct ContactPoint {
    Vector3 point{};
    // Points from the other collider towards this one.
    Vector3 normal{};
    // Negative while the two overlap.
    float separation = 0.0f;
};

// What a behaviour learns when its collider starts touching another. Every
// field describes the other side; the pointers are valid during the call only.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    RigidBody* rigidBody = nullptr;  // the body it moves with, or null for scenery
    // This side's velocity minus the other's, at the step the contact began.
    Vector3 relativeVelocity{};
    std::vector<ContactPoint> contacts;

    // The other body's object when it has one (the root of a compound vehicle),
    // else the other collider's own object: the object whose tag counts.
    GameObject& gameObject() const;
    Transform& transform() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;
};

}  // namespace engine
