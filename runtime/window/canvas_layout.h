#pragma once

#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"
#include "runtime/window/quad_batch.h"

namespace engine {

// A widget where the window shows it.
struct PlacedWidget {
    Ref<ui::Widget> widget;
    PixelRect rect;
    // The canvas groups' combined alpha.
    float alpha = 1.0f;
    // Canvas pixels to window pixels, for sizes that must not stretch (text).
    float scale = 1.0f;
};

// How a canvas's reference grid maps onto the window: each axis stretched to
// fill it, so every widget stays where its anchors put it on any window shape.
struct CanvasMapping {
    float width = 1920.0f;
    float height = 1080.0f;
    float windowWidth = 1920.0f;
    float windowHeight = 1080.0f;

    // Canvas pixels (y up from the bottom) to window pixels (y down from the top).
    PixelRect toWindow(const ui::Rect& rect) const;
    Vector2 toCanvas(Vector2 windowPoint) const;
    // Sizes scale by the smaller stretch, so text keeps its shape.
    float uniformScale() const;
};

// Every running widget of every running screen-space canvas in drawing order:
// canvases by sorting order (then creation), each in hierarchy order, parents
// before children. A canvas nested in another is laid out on its own. World-
// space canvases are left out.
std::vector<PlacedWidget> layOutCanvases(int windowWidth, int windowHeight);

}  // namespace engine
