#pragma once

#include "driving/WorldYawSpinner.h"

// A world-yaw spinner as the props' scenes name it.
class Rotatee final : public WorldYawSpinner {};
