/*
 * Flattens the screen-space canvases into one list of widgets with window rectangles, ready to be
 * drawn from front to back of the list. Each canvas gets a mapping from its reference grid to the
 * window, and a walk down its object tree places the widgets with it. The same mapping also turns
 * window points back into canvas points.
 */
#include "runtime/window/canvas_layout.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/ui/canvas_group.h"

namespace engine {
namespace {

void visit(const GameObject& object, const CanvasMapping& mapping, bool isRoot,
           std::vector<PlacedWidget>& out) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!object.activeInHierarchy()) return;
    // The root carries a canvas itself, hence the exception; a nested canvas is reached through
    // the list in layOutCanvases() and would be placed twice if entered here.
    if (!isRoot && object.getComponent<ui::Canvas>()) return;
    const float alpha = ui::CanvasGroup::combinedAlpha(object);
    for (ui::Widget* widget : object.getComponents<ui::Widget>()) {
        if (!widget->isActiveAndEnabled()) continue;
        out.push_back({Ref<ui::Widget>(widget), mapping.toWindow(widget->canvasRect()), alpha,
                       mapping.uniformScale()});
    }
    for (const Transform* child : object.transform().children()) {
        visit(child->gameObject(), mapping, false, out);
    }
}

}  // namespace

PixelRect CanvasMapping::toWindow(const ui::Rect& rect) const {
    const float sx = windowWidth / width;
    // The flip uses the rectangle's top edge: on a 1080 high grid in a 540 high window, a widget
    // at y 0 with height 100 starts at 540 - 50 = 490.
    const float sy = windowHeight / height;
    return {rect.min.x * sx, windowHeight - (rect.min.y + rect.size.y) * sy, rect.size.x * sx,
            rect.size.y * sy};
}

Vector2 CanvasMapping::toCanvas(Vector2 windowPoint) const {
    return {windowPoint.x * width / windowWidth,
            (windowHeight - windowPoint.y) * height / windowHeight};
}

float CanvasMapping::uniformScale() const {
    return std::min(windowWidth / width, windowHeight / height);
}

std::vector<PlacedWidget> layOutCanvases(int windowWidth, int windowHeight) {
    std::vector<ui::Canvas*> canvases;
    for (ui::Canvas* canvas : findObjectsOfType<ui::Canvas>()) {
        if (canvas->isActiveAndEnabled() && canvas->renderMode() != ui::RenderMode::WorldSpace) {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const ui::Canvas* a, const ui::Canvas* b) {
                         return a->sortingOrder() < b->sortingOrder();
                     });
    std::vector<PlacedWidget> placed;
    for (const ui::Canvas* canvas : canvases) {
        const Vector2 grid = canvas->referenceResolution();
        // The mapping divides by the grid size, so a canvas without a positive one is skipped.
        if (grid.x <= 0.0f || grid.y <= 0.0f) continue;
        const CanvasMapping mapping{grid.x, grid.y, static_cast<float>(windowWidth),
                                    static_cast<float>(windowHeight)};
        visit(canvas->gameObject(), mapping, true, placed);
    }
    return placed;
}

}  // namespace engine
