/*
 * Turns pause and resume into one guarded state change, stored before the engine passes it on, so
 * a repeated call notifies nobody.
 */
#include "runtime/device/application_stand_in.h"

#include "runtime/engine/engine.h"

namespace engine {

void ApplicationStandIn::pause() {
    setPaused(true);
}

void ApplicationStandIn::resume() {
    setPaused(false);
}

void ApplicationStandIn::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (Engine::exists()) Engine::current().setApplicationPaused(paused);
}

}  // namespace engine
