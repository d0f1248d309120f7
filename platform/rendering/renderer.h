#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/rendering/bounds.h"
#include "platform/rendering/material.h"

namespace engine {

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Quad, Mesh };

// What a renderer draws, in the object's local space: a simple shape of a size
// (centred on the object), a tint, and for Shape::Mesh the name of a mesh asset.
struct Visual {
    Shape shape = Shape::Box;
    Vector3 size = Vector3::one();
    Color color = Color::white();
    std::string mesh;
};

// Makes its object visible: a visual and the materials it is drawn with.
class Renderer : public Behaviour {
  public:
    const Visual& visual() const { return visual_; }
    void setVisual(Visual visual) { visual_ = std::move(visual); }

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        materials_ = std::move(materials);
    }
    // The first material, or null.
    std::shared_ptr<Material> sharedMaterial() const {
        return materials_.empty() ? nullptr : materials_.front();
    }

    // The eight corners of the visual's box in world space (rotation and scale applied).
    std::array<Vector3, 8> worldCorners() const;
    Bounds bounds() const;

    // Whether any camera sees it now (Camera::sees for each camera).
    bool isVisible() const;

  private:
    Visual visual_;
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace engine
