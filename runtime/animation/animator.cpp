/*
 * Remembers the last state played and counts the plays; a request while the component is not
 * running changes neither.
 */
#include "platform/animator.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace engine {

void Animator::play(std::string_view state) {
    if (!isActiveAndEnabled()) {
        log::warning("Animator on " + gameObject().name() + " is not running; state " +
                     std::string(state) + " not played");
        return;
    }
    state_ = state;
    ++plays_;
}

}  // namespace engine
