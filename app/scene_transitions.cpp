/*
 * Compares the active scene's address with the last one polled to notice a change.
 */
#include "app/scene_transitions.h"

#include <fmt/core.h>

#include "platform/engine/scenes.h"
#include "platform/engine/time.h"

void SceneTransitions::poll() {
    const engine::Scene& active = engine::scenes::active();
    if (&active == shown_) return;
    shown_ = &active;
    // A scene with a negative build index is remembered but not printed.
    if (active.buildIndex() < 0) return;
    fmt::print("{:8.3f} s  scene {} '{}'\n", engine::Time::time(), active.buildIndex(),
               active.name());
}
