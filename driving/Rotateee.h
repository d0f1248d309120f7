#pragma once

#include "driving/WorldYawSpinner.h"

// The same spinner as Rotatee, under the name other scenes use for it.
class Rotateee final : public WorldYawSpinner {};
