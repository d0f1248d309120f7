#pragma once

#include "platform/rendering/camera.h"

namespace engine {

// The camera the window shows: the main camera (tagged "MainCamera") when one
// runs, else the first running camera that draws to the screen; null when
// none does.
Camera* viewCamera();

// Gives every running camera that draws to the screen the window's shape, so
// the frame's renders cull for the picture the window shows. Cameras drawing
// into a texture keep theirs.
void fitScreenCameras(int width, int height);

}  // namespace engine
