#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/transform.h"
#include "platform/math/color.h"
#include "platform/rendering/renderer.h"

namespace content {

// Small helpers the gameplay scene's builders share.
engine::GameObject& child(const std::string& name, engine::Transform& parent,
                          engine::Vector3 at = {});
// Made inactive, as panels and objectives wait in the scene.
engine::GameObject& hiddenChild(const std::string& name, engine::Transform* parent);
// A named point with a heading, for start and exit points.
engine::Transform& pointAt(const std::string& name, engine::Transform* parent,
                           engine::Vector3 position, float yaw);
// Makes the object seen: its shape, size (in its own space) and colour.
engine::Renderer& addLook(engine::GameObject& object, engine::Shape shape, engine::Vector3 size,
                          engine::Color color);

}  // namespace content
