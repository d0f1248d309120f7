/*
 * Starts the video and the timed scene change independently, so an unset video still leads on to
 * the next scene, and keeps the screen awake.
 */
#include "state/Introtomanu.h"

#include "platform/engine/scenes.h"
#include "platform/screen.h"

namespace {

constexpr float kIntroSeconds = 5.0f;

}  // namespace

void Introtomanu::onStart() {
    if (Intro) Intro->play();
    startRoutine(changeScene());
    engine::screen().setSleepTimeout(engine::Screen::NeverSleep);
}

engine::Routine Introtomanu::changeScene() {
    co_await engine::waitSeconds(kIntroSeconds);
    engine::scenes::loadAsync(NextSceneBuildIndex);
}
