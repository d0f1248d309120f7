/*
 * Builds SDL events by hand and queues them, where they wait until the queue is polled.
 */
#include "window/window_fixture.h"

#include <SDL.h>

namespace testing_support {

void clickAt(engine::Vector2 at) {
    mouse(SDL_MOUSEBUTTONDOWN, at);
    mouse(SDL_MOUSEBUTTONUP, at);
}

void mouse(std::uint32_t type, engine::Vector2 at) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union, so the position must go into the member that matches the type; the
    // casts drop fractions, 10.9 becoming 10.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<int>(at.x);
        event.motion.y = static_cast<int>(at.y);
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
    }
    // SDL copies the event into its queue, so a local is enough.
    SDL_PushEvent(&event);
}

void pushKey(std::int32_t sdlKey, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sdlKey;
    SDL_PushEvent(&event);
}

}  // namespace testing_support
