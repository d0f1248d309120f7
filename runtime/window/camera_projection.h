#pragma once

#include "platform/math/matrix4x4.h"
#include "platform/rendering/camera.h"

namespace engine {

// The camera the window shows: the main camera (tagged "MainCamera") when one
// runs, else the first running camera; null when none runs.
Camera* viewCamera();

// Camera space (x right, y up, z forward) to OpenGL clip space, from the
// camera's lens: field of view, near and far planes, aspect, or its
// orthographic size. Depth runs from -1 at the near plane to 1 at the far one.
Matrix4x4 cameraProjection(const Camera& camera);

}  // namespace engine
