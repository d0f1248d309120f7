#pragma once

#include <vector>

#include "runtime/window/canvas_layout.h"
#include "runtime/window/quad_batch.h"
#include "runtime/window/text_painter.h"

namespace engine {

namespace ui {
class Widget;
}

// What the pointer does to the widgets, for their look.
struct PointerLook {
    // Held down by a finger or the mouse.
    std::vector<const ui::Widget*> held;
    // The input field taking typed text, if any.
    const ui::Widget* focused = nullptr;
    bool caretShown = false;
};

// Draws laid-out widgets: images in their colour (a filled image up to its
// fill amount, from the left), texts with their markup, buttons and driving
// buttons (a face of their own unless an image on the object is the face;
// darker while held, greyed while not interactable), the steering wheel, sliders
// (track, fill, knob) and input fields (text or placeholder, caret while typed
// into), each under its canvas groups' alpha. Sprites have no pixels here, so
// an image with one shows its colour.
void paintWidgets(const std::vector<PlacedWidget>& widgets, const PointerLook& pointer,
                  QuadBatch& batch, TextPainter& text);

}  // namespace engine
