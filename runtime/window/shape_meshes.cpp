/*
 * Builds each shape as a plain list of triangles on the CPU, uploads the lists to OpenGL once and
 * then draws them by shape. The builders push their corners through one helper that settles the
 * winding, so they need only know which way is outward. The constructor fills one vertex array and
 * buffer per shape, and drawing picks the entry by the enum's value. Construction, drawing and
 * destruction all need the OpenGL context current.
 */
#include "runtime/window/shape_meshes.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "platform/math/scalar.h"

namespace engine {
namespace {

// A segment spans 360 / 20 = 18 degrees round the y axis and a ring of the full sphere 180 / 12 =
// 15 degrees. Keep the ring count even: the capsule gives half of it to each end.
constexpr int kSegments = 20;
constexpr int kRings = 12;

// Adds the triangle wound so that its first two edges' cross product points along `outward`.
void triangle(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c,
              Vector3 outward) {
    // Swapping two corners reverses the cross product, so callers may pass corners in either
    // direction. A triangle without area gives 0 and stays as it is.
    if (dot(cross(b.position - a.position, c.position - a.position), outward) < 0.0f) {
        std::swap(b, c);
    }
    out.insert(out.end(), {a, b, c});
}

void quad(std::vector<MeshVertex>& out, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
          Vector3 normal) {
    // The corners must follow the outline, because the square is cut along the diagonal from p0 to
    // p2. All of them share one normal, which shades the face flat.
    triangle(out, {p0, normal}, {p1, normal}, {p2, normal}, normal);
    triangle(out, {p0, normal}, {p2, normal}, {p3, normal}, normal);
}

std::vector<MeshVertex> box() {
    std::vector<MeshVertex> out;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-h, h}) {
            // Treats x, y and z as three consecutive floats, so it depends on that layout of
            // Vector3. For axis 1 the side goes into y, u into z and v into x. With this cyclic
            // order the +h faces come out wound outward already and the -h faces are swapped by
            // triangle().
            auto corner = [&](float u, float v) {
                Vector3 p;
                (&p.x)[axis] = side;
                (&p.x)[(axis + 1) % 3] = u;
                (&p.x)[(axis + 2) % 3] = v;
                return p;
            };
            Vector3 normal;
            (&normal.x)[axis] = side > 0 ? 1.0f : -1.0f;
            quad(out, corner(-h, -h), corner(h, -h), corner(h, h), corner(-h, h), normal);
        }
    }
    return out;
}

// A point of a sphere of radius 0.5 at a latitude (-90..90) and longitude, lifted by `lift`.
MeshVertex spherePoint(float latitude, float longitude, float lift = 0.0f, float radius = 0.5f) {
    // Both angles are in radians. Longitude 0 looks along +z and a quarter turn along +x. The
    // normal ignores `lift`, which moves the point but not the direction the surface faces.
    const Vector3 normal{std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                         std::cos(latitude) * std::cos(longitude)};
    return {normal * radius + Vector3{0.0f, lift, 0.0f}, normal};
}

// Rings of a sphere from latitude `from` to `to`, lifted; radius 0.5 or the given one.
void sphereBand(std::vector<MeshVertex>& out, float from, float to, int rings, float lift,
                float radius) {
    for (int r = 0; r < rings; ++r) {
        // Neighbouring rings compute their shared latitude from the same formula, so their edges
        // meet. For the capsule's upper half, with 6 rings from 0 to 90 degrees, ring 2 runs from
        // 30 to 45.
        const float lat0 = from + (to - from) * static_cast<float>(r) / rings;
        const float lat1 = from + (to - from) * static_cast<float>(r + 1) / rings;
        for (int s = 0; s < kSegments; ++s) {
            const float lon0 = 2.0f * kPi * static_cast<float>(s) / kSegments;
            const float lon1 = 2.0f * kPi * static_cast<float>(s + 1) / kSegments;
            const MeshVertex a = spherePoint(lat0, lon0, lift, radius);
            const MeshVertex b = spherePoint(lat0, lon1, lift, radius);
            const MeshVertex c = spherePoint(lat1, lon1, lift, radius);
            const MeshVertex d = spherePoint(lat1, lon0, lift, radius);
            // The sum of the four normals points out through the middle of the patch, and only its
            // direction matters. At a pole two corners fall together, so one of the patch's two
            // triangles shrinks to practically nothing.
            const Vector3 outward = (a.normal + b.normal + c.normal + d.normal);
            triangle(out, a, b, c, outward);
            triangle(out, a, c, d, outward);
        }
    }
}

std::vector<MeshVertex> sphere() {
    std::vector<MeshVertex> out;
    sphereBand(out, -kPi / 2, kPi / 2, kRings, 0.0f, 0.5f);
    return out;
}

// Radius 0.5 round the y axis from y = -0.5 to 0.5, with caps.
std::vector<MeshVertex> cylinder() {
    std::vector<MeshVertex> out;
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = 2.0f * kPi * static_cast<float>(s) / kSegments;
        const float a1 = 2.0f * kPi * static_cast<float>(s + 1) / kSegments;
        const Vector3 n0{std::sin(a0), 0.0f, std::cos(a0)};
        const Vector3 n1{std::sin(a1), 0.0f, std::cos(a1)};
        const Vector3 up{0.0f, 0.5f, 0.0f};
        const MeshVertex b0{n0 * 0.5f - up, n0}, b1{n1 * 0.5f - up, n1};
        const MeshVertex t0{n0 * 0.5f + up, n0}, t1{n1 * 0.5f + up, n1};
        // The side keeps a radial normal at each corner, so light runs smoothly round it, while n0
        // + n1 only decides the winding. The caps below repeat the rim positions with straight up
        // or down normals, which keeps the edge sharp.
        triangle(out, b0, b1, t1, n0 + n1);
        triangle(out, b0, t1, t0, n0 + n1);
        triangle(out, {up, Vector3::up()}, {t0.position, Vector3::up()},
                 {t1.position, Vector3::up()}, Vector3::up());
        triangle(out, {-up, Vector3::down()}, {b0.position, Vector3::down()},
                 {b1.position, Vector3::down()}, Vector3::down());
    }
    return out;
}

// A capsule as tall as the box and as wide: two half spheres of radius 0.25
// joined by a tube from y = -0.25 to 0.25, scaled to the unit box.
std::vector<MeshVertex> capsule() {
    std::vector<MeshVertex> out;
    const float r = 0.25f;
    // Each half is lifted by its own radius, so the upper one spans y = 0.25 to 0.5 and the lower
    // one -0.5 to -0.25, meeting the tube's ends.
    sphereBand(out, 0.0f, kPi / 2, kRings / 2, r, r);
    sphereBand(out, -kPi / 2, 0.0f, kRings / 2, -r, r);
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = 2.0f * kPi * static_cast<float>(s) / kSegments;
        const float a1 = 2.0f * kPi * static_cast<float>(s + 1) / kSegments;
        const Vector3 n0{std::sin(a0), 0.0f, std::cos(a0)};
        const Vector3 n1{std::sin(a1), 0.0f, std::cos(a1)};
        const Vector3 up{0.0f, r, 0.0f};
        triangle(out, {n0 * r - up, n0}, {n1 * r - up, n1}, {n1 * r + up, n1}, n0 + n1);
        triangle(out, {n0 * r - up, n0}, {n1 * r + up, n1}, {n0 * r + up, n0}, n0 + n1);
    }
    // The halves of radius 0.25 make the capsule 1 tall and 0.5 wide: widen it to the box.
    for (MeshVertex& v : out) {
        v.position.x *= 2.0f;
        v.position.z *= 2.0f;
    }
    return out;
}

std::vector<MeshVertex> plane() {
    std::vector<MeshVertex> out;
    quad(out, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.5f},
         Vector3::up());
    return out;
}

std::vector<MeshVertex> flatQuad() {
    std::vector<MeshVertex> out;
    quad(out, {-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f},
         Vector3::back());
    return out;
}

}  // namespace

std::vector<MeshVertex> shapeTriangles(Shape shape) {
    // There is no default case, so compilers that check enum switches can point out a newly added
    // shape.
    switch (shape) {
        case Shape::Sphere:
            return sphere();
        case Shape::Capsule:
            return capsule();
        case Shape::Cylinder:
            return cylinder();
        case Shape::Plane:
            return plane();
        case Shape::Quad:
            return flatQuad();
        case Shape::Box:
        case Shape::Mesh:
            break;
    }
    return box();
}

bool isTwoSided(Shape shape) {
    return shape == Shape::Plane || shape == Shape::Quad;
}

ShapeMeshes::ShapeMeshes() {
    // The index is cast straight to Shape, so the enumerators must count up from 0 with Mesh last.
    // A shape added after Mesh would get no entry here.
    for (std::size_t i = 0; i < kShapeCount; ++i) {
        const std::vector<MeshVertex> vertices = shapeTriangles(static_cast<Shape>(i));
        Uploaded& mesh = meshes_[i];
        glGenVertexArrays(1, &mesh.vertexArray);
        glGenBuffers(1, &mesh.buffer);
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        // Locations 0 and 1 must match the position and normal inputs of the shader that draws
        // these meshes. Each pointer call records the buffer bound at that moment, so the buffer
        // has to be bound first.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        mesh.count = static_cast<int>(vertices.size());
    }
    // Unbinding keeps later attribute setup elsewhere from changing the last shape's vertex array.
    glBindVertexArray(0);
}

ShapeMeshes::~ShapeMeshes() {
    for (Uploaded& mesh : meshes_) {
        glDeleteBuffers(1, &mesh.buffer);
        glDeleteVertexArrays(1, &mesh.vertexArray);
    }
}

void ShapeMeshes::draw(Shape shape) const {
    const Uploaded& mesh = meshes_[static_cast<std::size_t>(shape)];
    // The vertex array stays bound afterwards; program, uniforms and culling are the caller's to
    // set beforehand.
    glBindVertexArray(mesh.vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, mesh.count);
}

}  // namespace engine
