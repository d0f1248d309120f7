#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/rendering/render_record.h"
#include "platform/rendering/renderer.h"
#include "runtime/window/gl_program.h"
#include "runtime/window/render_targets.h"
#include "runtime/window/shape_meshes.h"

namespace engine {

class Camera;
class RenderTexture;

// Draws the 3D scene as the frame's renders saw it: the screen camera's view
// (projectionMatrix() * worldToCameraMatrix()) with the renderers its latest
// render kept, and first the render textures that view shows on its
// materials, each from its own latest render. Every renderer is its shape in
// its material colour (times its visual's tint) under the first directional
// light, emissive materials glowing, see-through colours blended back to
// front, over the clear colour with a little distance haze; running particle
// systems are camera-facing sprites in the screen's view. A render recorded
// with inverted culling draws back faces instead of front faces. Needs a
// current OpenGL context.
class SceneRenderer {
  public:
    SceneRenderer();
    bool valid() const { return lit_.valid(); }
    const std::string& error() const { return lit_.error(); }

    // Into the window's framebuffer of `width` x `height` pixels; without a
    // camera only the sky.
    void draw(const Camera* camera, int width, int height);
    // Renderers and sprites drawn on the screen by the last draw(), for tests
    // and benchmarks.
    int drawnLastFrame() const { return drawn_; }
    // The pictures of the render textures, for the immediate-mode GUI.
    const RenderTargets& pictures() const { return pictures_; }

  private:
    struct Item {
        Shape shape;
        Matrix4x4 model;
        Color color;
        Color emission;
        float depth;
        // A render texture's picture on the material, seen through `pictureClip`.
        unsigned picture;
        Matrix4x4 pictureClip;
    };
    // One pass: what to draw, from where, onto what.
    struct Pass {
        Matrix4x4 worldToCamera;
        Matrix4x4 worldToClip;
        Vector3 eye;
        bool invertedCulling = false;
        Color clear;
        const std::vector<const Renderer*>* renderers = nullptr;
    };

    void indexRenderers();
    std::shared_ptr<const RenderTexture> renderTextureOn(const Renderer& renderer) const;
    void listRenderers(const RenderRecord& record, std::vector<const Renderer*>& out) const;
    void cullFor(const Camera& camera, std::vector<const Renderer*>& out) const;
    void drawPictures(const std::vector<const Renderer*>& shown);
    void drawPicture(const std::shared_ptr<const RenderTexture>& texture);
    void collect(const Pass& pass);
    void collectParticles(const Camera& camera, const Matrix4x4& view);
    void drawPass(const Pass& pass);
    void setLight() const;
    void drawItem(const Item& item) const;

    // Where the lit program takes its inputs.
    struct Uniforms {
        int model, viewProjection, color, emission, toLight, lightColor, ambient, eye, haze,
            hazeDensity, hasPicture, pictureClip;
    };

    GlProgram lit_;
    Uniforms uniforms_{};
    ShapeMeshes meshes_;
    RenderTargets pictures_;
    std::unordered_map<std::uint64_t, const Renderer*> byId_;
    std::vector<std::shared_ptr<const RenderTexture>> renderTextures_;
    std::vector<const Renderer*> shown_;
    std::vector<const Renderer*> mirrored_;
    std::vector<Item> opaque_;
    std::vector<Item> blended_;
    const RenderTexture* drawingInto_ = nullptr;
    int drawn_ = 0;
};

}  // namespace engine
