#pragma once

#include <array>
#include <vector>

#include "platform/math/vector3.h"
#include "platform/rendering/renderer.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

// The triangles of a visual's shape filling the unit box centred on the origin
// (a renderer's size scales it), each wound so that the cross product of its
// first two edges points out of the shape. Plane: the box's bottom face turned
// up (y = 0); Quad: a unit square in the xy plane facing -z. Mesh assets are
// not loaded: they draw as their box.
std::vector<MeshVertex> shapeTriangles(Shape shape);
// Planes and quads are seen from both sides.
bool isTwoSided(Shape shape);

// The shapes uploaded once to the GPU, drawn by kind. Needs a current context.
class ShapeMeshes {
  public:
    ShapeMeshes();
    ~ShapeMeshes();
    ShapeMeshes(const ShapeMeshes&) = delete;
    ShapeMeshes& operator=(const ShapeMeshes&) = delete;

    void draw(Shape shape) const;

  private:
    struct Uploaded {
        unsigned vertexArray = 0;
        unsigned buffer = 0;
        int count = 0;
    };
    static constexpr std::size_t kShapeCount = static_cast<std::size_t>(Shape::Mesh) + 1;
    std::array<Uploaded, kShapeCount> meshes_{};
};

}  // namespace engine
