#pragma once

#include "platform/math/vector2.h"

namespace engine::ui {

// An axis-aligned rectangle in canvas pixels, (0, 0) at the bottom left.
struct Rect {
    Vector2 min{};
    Vector2 size{};

    Vector2 max() const { return min + size; }
    Vector2 center() const { return min + size * 0.5f; }
    bool contains(Vector2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x &&
               point.y <= min.y + size.y;
    }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// Where a widget sits inside its parent rectangle: `anchor` is a point of the
// parent in 0..1 (0, 0 bottom left; 0.5, 0.5 the centre), `position` the offset
// in pixels from that point to the widget's `pivot`, `size` its width and height
// in pixels, and `pivot` the point of the widget itself (0..1) that `position`
// places. Kept relative, so a HUD laid out once fits any canvas size.
struct ScreenRect {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    Rect resolve(const Rect& parent) const {
        const Vector2 anchorPoint{parent.min.x + parent.size.x * anchor.x,
                                  parent.min.y + parent.size.y * anchor.y};
        const Vector2 pivotOffset{size.x * pivot.x, size.y * pivot.y};
        return {anchorPoint + position - pivotOffset, size};
    }
};

}  // namespace engine::ui
