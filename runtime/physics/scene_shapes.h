#pragma once

#include <optional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

// A simple physical object for tests, benchmarks and blockout scenery.
struct ShapeDef {
    std::string name = "Shape";
    Vector3 position{};
    Quaternion rotation = Quaternion::identity();
    // Box: full extents. Sphere: size.x is the diameter.
    Vector3 size{1, 1, 1};
    // 0 makes static scenery; otherwise a rigid body of this mass.
    float mass = 0.0f;
    bool kinematic = false;
    bool trigger = false;
    int layer = 0;
    std::string tag = "Untagged";
    // Set: the object is also seen, its shape in this colour.
    std::optional<Color> color = std::nullopt;
};

GameObject& buildBox(const ShapeDef& def);
GameObject& buildSphere(const ShapeDef& def);
// A flat square of scenery `size` across whose top face lies at `height`,
// seen in `color` when one is given.
GameObject& buildGround(float size = 400.0f, float height = 0.0f,
                        std::optional<Color> color = std::nullopt);

}  // namespace engine
