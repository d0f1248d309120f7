#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

// Our vectors and rotations share the rigid-body library's component layout and
// rotation convention, so they pass through unchanged.
namespace engine {

inline btVector3 toBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion fromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform toBullet(Vector3 position, Quaternion rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

}  // namespace engine
