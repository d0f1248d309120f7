/*
 * Reads and sets SDL's own cursor state, so no second copy can disagree.
 */
#include "runtime/window/desktop_cursor.h"

#include <SDL.h>

namespace engine {

bool DesktopCursor::visible() const {
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

void DesktopCursor::setVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
