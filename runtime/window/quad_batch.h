#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "runtime/window/gl_program.h"

namespace engine {

// A rectangle of the window in pixels from its top-left corner, y downward.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
};

// Batches coloured, textured quads in window pixels and draws them in the
// order given, flushing whenever the texture changes. Needs a current context.
class QuadBatch {
  public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool valid() const { return program_.valid(); }
    const std::string& error() const { return program_.error(); }

    // Starts a pass over a window of the given size (blending on, no depth).
    void begin(int width, int height);
    // A solid rectangle.
    void fill(const PixelRect& rect, Color color);
    // A texture (an OpenGL texture name) over the rectangle, tinted; u and v
    // cover the part of the texture to show.
    void image(unsigned texture, const PixelRect& rect, Color tint, Vector2 uvMin = {0, 0},
               Vector2 uvMax = {1, 1});
    // A texture turned by `degrees` (clockwise on screen) about the rectangle's centre.
    void rotatedImage(unsigned texture, const PixelRect& rect, float degrees, Color tint);
    // Draws what is batched.
    void end();

    // A plain white texture, and a round white disc with a soft edge (knobs, wheels).
    unsigned white() const { return white_; }
    unsigned disc() const { return disc_; }

  private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void use(unsigned texture);
    void flush();
    void corner(Vector2 at, Vector2 uv, Color c);

    GlProgram program_;
    unsigned vertexArray_ = 0;
    unsigned buffer_ = 0;
    unsigned white_ = 0;
    unsigned disc_ = 0;
    unsigned bound_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
