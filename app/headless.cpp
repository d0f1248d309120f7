#include "app/headless.h"

#include <fmt/core.h>

#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "runtime/engine/engine.h"

int runHeadless(const HeadlessOptions& options) {
    engine::Engine engine({.randomSeed = options.seed});
    if (engine::scenes::registeredCount() > 0) engine::scenes::loadAsync(0);
    constexpr double kFrame = 1.0 / 60.0;
    for (int i = 0; i < options.frames; ++i) engine.advance(kFrame);
    fmt::print("drive-game: {} frames, {:.2f} s of game time, scene '{}', {} scenes registered\n",
               engine::Time::frameCount(), engine::Time::time(), engine::scenes::active().name(),
               engine::scenes::registeredCount());
    return 0;
}
