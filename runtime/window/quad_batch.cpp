/*
 * Turns rectangles given in window pixels into triangles and draws them through one shader and one
 * vertex buffer. begin sets the GL state and binds the buffer, the quad methods append six
 * vertices each, and a change of texture or end sends what has gathered. Solid fills take the same
 * path with a one-pixel white texture, so neighbouring fills share a draw call and quads are
 * painted in call order. Other code must not change the program, vertex array or array buffer
 * between begin and end, since flush relies on what begin bound.
 */
#include "runtime/window/quad_batch.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/math/scalar.h"

namespace engine {
namespace {

// Maps pixels to clip space and flips y: in a window 800 wide, x = 200 gives 200 / 800 * 2 - 1 =
// -0.5, and y = 0 gives 1, the top edge.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 textureUv;
out vec4 tint;
void main() {
    textureUv = uv;
    tint = color;
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 textureUv;
in vec4 tint;
uniform sampler2D picture;
out vec4 fragment;
void main() {
    fragment = texture(picture, textureUv) * tint;
}
)";

constexpr int kDiscSize = 128;

// The vector must hold width * height * 4 bytes, because glTexImage2D reads that many from it.
unsigned makeTexture(int width, int height, const std::vector<std::uint8_t>& rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    // The default minifying filter expects mipmaps, and none are made here; without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

std::vector<std::uint8_t> discPixels() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kDiscSize * kDiscSize * 4), 255);
    // Pixel indices run from 0 to 127, so the middle is 63.5 and the disc is symmetrical.
    const float centre = (kDiscSize - 1) * 0.5f;
    for (int y = 0; y < kDiscSize; ++y) {
        for (int x = 0; x < kDiscSize; ++x) {
            const float d = std::hypot(x - centre, y - centre) / centre;
            // Opaque until about one pixel from the rim, then falling to 0: d = 0.5 gives 32,
            // clamped to 1, and a corner, d about 1.41, goes negative and is clamped to 0. Colour
            // stays white, so filtering doesn't darken the edge.
            const float alpha = clamp01((1.0f - d) * kDiscSize * 0.5f);
            rgba[static_cast<std::size_t>((y * kDiscSize + x) * 4 + 3)] =
                static_cast<std::uint8_t>(alpha * 255.0f);
        }
    }
    return rgba;
}

}  // namespace

QuadBatch::QuadBatch() : program_(kVertexShader, kFragmentShader) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Each attribute pointer captures the array buffer bound at that moment, so the buffer is
    // bound first. Locations 0 to 2 match the vertex shader's layout.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    white_ = makeTexture(1, 1, {255, 255, 255, 255});
    disc_ = makeTexture(kDiscSize, kDiscSize, discPixels());
}

QuadBatch::~QuadBatch() {
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &disc_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void QuadBatch::begin(int width, int height) {
    program_.use();
    glUniform2f(program_.uniform("screen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_.uniform("picture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    // A vertex array doesn't record this binding, and flush uploads to whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // No texture is named 0, so the first quad of a pass sets its own.
    bound_ = 0;
    vertices_.clear();
}

void QuadBatch::use(unsigned texture) {
    if (texture == bound_) return;
    // Must come before bound_ changes: the waiting vertices belong to the old texture.
    flush();
    bound_ = texture;
}

void QuadBatch::corner(Vector2 at, Vector2 uv, Color c) {
    vertices_.push_back({at.x, at.y, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

void QuadBatch::fill(const PixelRect& rect, Color color) {
    image(white_, rect, color);
}

void QuadBatch::image(unsigned texture, const PixelRect& rect, Color tint, Vector2 uvMin,
                      Vector2 uvMax) {
    // Dropped before use, so an invisible quad doesn't break up the batch.
    if (tint.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    use(texture);
    const Vector2 a{rect.x, rect.y};
    const Vector2 b{rect.x + rect.width, rect.y};
    const Vector2 c{rect.x + rect.width, rect.y + rect.height};
    const Vector2 d{rect.x, rect.y + rect.height};
    corner(a, uvMin, tint);
    corner(b, {uvMax.x, uvMin.y}, tint);
    corner(c, uvMax, tint);
    corner(a, uvMin, tint);
    corner(c, uvMax, tint);
    corner(d, {uvMin.x, uvMax.y}, tint);
}

void QuadBatch::rotatedImage(unsigned texture, const PixelRect& rect, float degrees, Color tint) {
    if (tint.a <= 0.0f) return;
    use(texture);
    const Vector2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const float s = std::sin(degrees * kDeg2Rad);
    const float c = std::cos(degrees * kDeg2Rad);
    // With y downward a positive angle turns clockwise: at 90 degrees the offset (1, 0) becomes
    // (0, 1), from the right to below.
    auto turned = [&](float dx, float dy) {
        return Vector2{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
    };
    const float hw = rect.width * 0.5f;
    const float hh = rect.height * 0.5f;
    const Vector2 a = turned(-hw, -hh), b = turned(hw, -hh), d = turned(-hw, hh),
                  e = turned(hw, hh);
    corner(a, {0, 0}, tint);
    corner(b, {1, 0}, tint);
    corner(e, {1, 1}, tint);
    corner(a, {0, 0}, tint);
    corner(e, {1, 1}, tint);
    corner(d, {0, 1}, tint);
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, bound_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

// Blending stays on and depth testing off afterwards.
void QuadBatch::end() {
    flush();
    glBindVertexArray(0);
}

}  // namespace engine
