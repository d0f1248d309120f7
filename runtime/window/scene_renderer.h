#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/rendering/renderer.h"
#include "runtime/window/gl_program.h"
#include "runtime/window/shape_meshes.h"

namespace engine {

class Camera;

// The sky when no skybox material is set.
inline constexpr Color kDefaultSky{0.52f, 0.70f, 0.90f, 1.0f};

// Draws the 3D scene as a camera sees it: every running renderer's shape in
// its material colour (times its visual's tint) under the first directional
// light, emissive materials glowing, see-through colours blended back to
// front, running particle systems as camera-facing sprites, over the sky
// colour with a little distance haze. Needs a current OpenGL context.
class SceneRenderer {
  public:
    SceneRenderer();
    bool valid() const { return lit_.valid(); }
    const std::string& error() const { return lit_.error(); }

    // Into the current framebuffer of `width` x `height` pixels; without a
    // camera only the sky.
    void draw(const Camera* camera, int width, int height);
    // Renderers and sprites drawn by the last draw(), for tests and benchmarks.
    int drawnLastFrame() const { return drawn_; }

  private:
    struct Item {
        Shape shape;
        Matrix4x4 model;
        Color color;
        Color emission;
        float depth;
    };

    void collect(const Camera& camera, const Matrix4x4& view);
    void collectParticles(const Camera& camera, const Matrix4x4& view);
    void setLight() const;
    void drawItem(const Item& item) const;

    // Where the lit program takes its inputs.
    struct Uniforms {
        int model, viewProjection, color, emission, toLight, lightColor, ambient, eye, haze,
            hazeDensity;
    };

    GlProgram lit_;
    Uniforms uniforms_{};
    ShapeMeshes meshes_;
    std::vector<Item> opaque_;
    std::vector<Item> blended_;
    int drawn_ = 0;
};

}  // namespace engine
