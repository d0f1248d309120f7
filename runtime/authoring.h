#pragma once

// What the scene builders of content/ use of the runtime, in one place: the
// scene registry and the ready-made objects they assemble scenes from. The
// builders include this header and no other part of runtime/ (a test checks it).

#include "runtime/character/character_template.h"  // spawnCharacter: the walking character
#include "runtime/engine/engine.h"                 // Engine::registerScene, SceneBuilder
#include "runtime/physics/scene_shapes.h"          // buildBox, buildSphere, buildGround
#include "runtime/traffic/traffic_template.h"      // spawnTrafficCar on a TrafficRoute
#include "runtime/vehicle/vehicle_template.h"      // buildVehicle, VehicleDef
