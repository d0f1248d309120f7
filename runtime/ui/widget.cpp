/*
 * Works out a widget's rectangle in canvas units. Each widget resolves against its nearest widget
 * ancestor, which does the same in turn, until a canvas or the default screen ends the climb.
 */
#include "platform/ui/widget.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

namespace engine::ui {
namespace {

constexpr Rect kDefaultScreen{{0.0f, 0.0f}, {1920.0f, 1080.0f}};

Rect parentRect(const GameObject& object) {
    // Starts above the object; finding its own widget would recurse without end.
    for (const Transform* at = object.transform().parent(); at; at = at->parent()) {
        if (const Widget* widget = at->gameObject().getComponent<Widget>()) {
            return widget->canvasRect();
        }
        if (const Canvas* canvas = at->gameObject().getComponent<Canvas>()) {
            return {{0.0f, 0.0f}, canvas->referenceResolution()};
        }
    }
    // Reached when nothing above helps, as for a widget on the root canvas object itself.
    if (const Canvas* own = object.getComponent<Canvas>()) {
        return {{0.0f, 0.0f}, own->referenceResolution()};
    }
    return kDefaultScreen;
}

}  // namespace

Rect Widget::canvasRect() const {
    return rect_.resolve(parentRect(gameObject()));
}

}  // namespace engine::ui
