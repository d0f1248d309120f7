/*
 * Sweeps a sphere, or a ray when the radius is 0, against one shape by calculation instead of
 * iteration. castAgainst() moves the cast into the shape's own frame and adds the sphere's radius
 * to the shape, so that what remains is a ray against a larger, rounded shape. The helpers offer
 * their candidates to a LocalHit, which keeps the nearest, and its normal is turned back to world
 * space. Casts that start in overlap are refused first, because the entry helpers expect a start
 * outside.
 */
#include "runtime/physics/shape_casts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();
constexpr float kParallel = 1e-12f;

struct LocalHit {
    float distance = kNone;
    btVector3 normal{0, 0, 0};
    // Entries behind the start are dropped, and on a tie the first candidate stays.
    void keep(float t, const btVector3& n) {
        if (t >= 0.0f && t < distance) {
            distance = t;
            normal = n;
        }
    }
};

// Entry distance of a ray into a sphere around the origin, or kNone.
float enterSphere(const btVector3& from, const btVector3& direction, float radius) {
    // With a unit direction the quadratic is t² + 2bt + c = 0, so the halved form needs no
    // division. From (-5, 0, 0) along +x with radius 1: b = -5, c = 24, disc = 1, t = 4.
    const float b = from.dot(direction);
    const float c = from.length2() - radius * radius;
    const float disc = b * b - c;
    if (disc < 0.0f) return kNone;
    const float t = -b - std::sqrt(disc);
    return t >= 0.0f ? t : kNone;
}

btVector3 closestOnSegment(const btVector3& point, const btVector3& a, const btVector3& b) {
    const btVector3 ab = b - a;
    const float length2 = ab.length2();
    // A segment of zero length would divide by zero; its start point is the answer then.
    const float t = length2 > 0.0f ? std::clamp((point - a).dot(ab) / length2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// A ray from outside against the capsule round segment a-b.
void castCapsule(LocalHit& hit, const btVector3& from, const btVector3& direction,
                 const btVector3& a, const btVector3& b, float radius) {
    const btVector3 axis = b - a;
    const btVector3 offset = from - a;
    const float axis2 = axis.length2();
    const float along = axis.dot(direction);
    const float offsetAlong = axis.dot(offset);
    const float quadA = axis2 - along * along;
    // First the side wall, as an endless cylinder with the equation multiplied by axis2 so the
    // axis needs no normalizing. A ray parallel to the axis has quadA near 0 and can only enter
    // through the ends.
    if (quadA > kParallel) {
        const float quadB = axis2 * direction.dot(offset) - offsetAlong * along;
        const float quadC =
            axis2 * offset.length2() - offsetAlong * offsetAlong - radius * radius * axis2;
        const float disc = quadB * quadB - quadA * quadC;
        if (disc >= 0.0f) {
            const float t = (-quadB - std::sqrt(disc)) / quadA;
            const float y = offsetAlong + t * along;
            // y is the position along the axis times its length, so 0 to axis2 spans the segment;
            // beyond that the wall does not exist and the end spheres decide.
            if (y > 0.0f && y < axis2) {
                const btVector3 point = from + direction * t;
                hit.keep(t, (point - closestOnSegment(point, a, b)) / radius);
            }
        }
    }
    for (const btVector3& end : {a, b}) {
        const float t = enterSphere(from - end, direction, radius);
        if (t != kNone) hit.keep(t, (from + direction * t - end) / radius);
    }
}

// Entry distance and axis of a ray into an axis-aligned box, or kNone.
float enterBox(const btVector3& from, const btVector3& direction, const btVector3& half,
               int& axis) {
    float enter = -kNone;
    float leave = kNone;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: outside them it misses, between
        // them they set no limit. Skipping also avoids a division by almost zero.
        if (std::abs(direction[i]) < kParallel) {
            if (std::abs(from[i]) > half[i]) return kNone;
            continue;
        }
        float near = (-half[i] - from[i]) / direction[i];
        float far = (half[i] - from[i]) / direction[i];
        if (near > far) std::swap(near, far);
        // The box is entered when the last pair of faces is, so the largest near value wins and
        // its axis gives the face that was hit.
        if (near > enter) {
            enter = near;
            axis = i;
        }
        leave = std::min(leave, far);
    }
    return enter <= leave && enter >= 0.0f ? enter : kNone;
}

// Signed distance to the surface, negative inside: with half extents of 1, (3, 0, 0) gives 2 and
// (0.5, 0, 0) gives -0.5. The sign lets a ray of radius 0 that starts inside be recognized.
float boxDistance(const btVector3& point, const btVector3& half) {
    const btVector3 q(std::abs(point.x()) - half.x(), std::abs(point.y()) - half.y(),
                      std::abs(point.z()) - half.z());
    const btVector3 outside(std::max(q.x(), 0.0f), std::max(q.y(), 0.0f), std::max(q.z(), 0.0f));
    return outside.length() + std::min(std::max(q.x(), std::max(q.y(), q.z())), 0.0f);
}

// A sphere swept against a box: the faces of the grown box, then the rounded
// edges and corners where the entry point lies beyond the box's own faces.
void castBox(LocalHit& hit, const btVector3& from, const btVector3& direction,
             const btVector3& half, float radius) {
    int axis = 0;
    // The grown box encloses the true rounded shape, so missing it rules out a hit.
    const btVector3 grown = half + btVector3(radius, radius, radius);
    const float t = enterBox(from, direction, grown, axis);
    if (t == kNone) return;
    const btVector3 point = from + direction * t;
    bool onFace = true;
    for (int i = 0; i < 3; ++i) {
        // With half 1 and radius 0.5, entering the x face at y = 1.2 is beyond the flat part: the
        // sphere may still pass the corner, so the edges must decide.
        if (i != axis && std::abs(point[i]) > half[i]) onFace = false;
    }
    if (onFace) {
        btVector3 normal(0, 0, 0);
        normal[axis] = point[axis] < 0.0f ? -1.0f : 1.0f;
        hit.keep(t, normal);
        return;
    }
    // Three directions with four sign pairs make the twelve edges, each a capsule of the sphere's
    // radius. Their round ends cover the corners, and hit keeps the earliest entry.
    for (int along = 0; along < 3; ++along) {
        const int u = (along + 1) % 3;
        const int v = (along + 2) % 3;
        for (const float su : {-1.0f, 1.0f}) {
            for (const float sv : {-1.0f, 1.0f}) {
                btVector3 a(0, 0, 0);
                a[u] = su * half[u];
                a[v] = sv * half[v];
                btVector3 b = a;
                a[along] = -half[along];
                b[along] = half[along];
                castCapsule(hit, from, direction, a, b, radius);
            }
        }
    }
}

}  // namespace

std::optional<ShapeCastHit> castAgainst(const btCollisionShape& shape, const btTransform& pose,
                                        const btVector3& origin, const btVector3& direction,
                                        float radius, float maxDistance) {
    const btVector3 from = pose.invXform(origin);
    // For a rotation the transpose is the inverse. The direction is only rotated, never shifted,
    // and keeps its unit length, so distances found here also hold in world space.
    const btVector3 along = pose.getBasis().transpose() * direction;
    LocalHit hit;
    if (const auto* box = dynamic_cast<const btBoxShape*>(&shape)) {
        const btVector3 half = box->getHalfExtentsWithMargin();
        if (boxDistance(from, half) < radius) return std::nullopt;
        castBox(hit, from, along, half, radius);
    } else if (const auto* sphere = dynamic_cast<const btSphereShape*>(&shape)) {
        const float reach = sphere->getRadius() + radius;
        if (from.length() < reach) return std::nullopt;
        const float t = enterSphere(from, along, reach);
        if (t != kNone) hit.keep(t, (from + along * t) / reach);
    } else if (const auto* capsule = dynamic_cast<const btCapsuleShape*>(&shape)) {
        // Bullet's capsule stands along its local y axis, and its half height covers only the
        // straight part, without the round ends.
        const btVector3 top(0, capsule->getHalfHeight(), 0);
        const float reach = capsule->getRadius() + radius;
        if ((from - closestOnSegment(from, -top, top)).length() < reach) return std::nullopt;
        castCapsule(hit, from, along, -top, top, reach);
    }
    if (hit.distance > maxDistance) return std::nullopt;
    return ShapeCastHit{hit.distance, pose.getBasis() * hit.normal.normalized()};
}

}  // namespace engine
