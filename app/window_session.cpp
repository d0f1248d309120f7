/*
 * Runs the game in a desktop window one frame at a time. run() repeats step(), which takes in
 * events, lets the driver act under autoplay, advances the engine and renders, and then present(),
 * which puts the picture on screen. Closing the window ends the loop through step()'s false. Under
 * autoplay, goOnAfterResult() times the result panel across frames in resultSince_, where a
 * negative value means that no result is being timed.
 */
#include "app/window_session.h"

#include <fmt/core.h>

#include "content/scene_list.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "runtime/engine/engine.h"
#include "runtime/window/desktop_runtime.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Our driver reads the result this long before going on.
constexpr double kResultPause = 3.0;

bool shown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

// Does nothing if the panel, the named child or its button is missing, so a caller can't tell
// whether a click took place.
void tap(const engine::Ref<engine::GameObject>& panel, const char* buttonName) {
    if (!panel) return;
    if (engine::Transform* child = panel->transform().find(buttonName)) {
        if (auto* button = child->gameObject().getComponent<engine::ui::Button>()) button->click();
    }
}

}  // namespace

// menu_ reads plan_ rather than the moved-from parameter, which works because the class declares
// plan_ before menu_. Free mode hands the menu driver level 0.
WindowSession::WindowSession(engine::Engine& engine, engine::DesktopRuntime& runtime,
                             SessionPlan plan, bool virtualClock)
    : engine_(engine),
      runtime_(runtime),
      plan_(std::move(plan)),
      virtualClock_(virtualClock),
      menu_(plan_.options.vehicle, plan_.options.free ? 0 : plan_.options.level) {}

void WindowSession::goOnAfterResult() {
    const UiManagerObject* hud = UiManagerObject::instance.get();
    const bool complete = hud && shown(hud->Complete);
    const bool failed = hud && shown(hud->Fail);
    if (!complete && !failed) {
        resultSince_ = -1.0;
        return;
    }
    // Real time: a result panel may stop game time.
    const double now = engine::Time::realtimeSinceStartup();
    if (resultSince_ < 0) {
        resultSince_ = now;
        fmt::print("{:8.3f} s  {}\n", engine::Time::time(), complete ? "complete" : "failed");
    }
    if (now - resultSince_ < kResultPause) return;
    // Cleared before the tap, so a panel that stays up is timed and printed afresh. A result first
    // seen at 12.0 s is tapped once the clock reaches 15.0 s.
    resultSince_ = -1.0;
    if (complete) {
        tap(hud->Complete, "NextButton");
    } else {
        tap(hud->Fail, "RestartButton");
    }
}

bool WindowSession::step() {
    // The load waits for the first step because the scenes are registered only after the
    // constructor has run.
    if (!booted_) {
        engine::scenes::loadAsync(content::IntroBuildIndex);
        booted_ = true;
    }
    if (!runtime_.pollEvents()) return false;
    // The driver acts before the engine advances, so it sees the panels as the previous frame left
    // them.
    if (plan_.options.autoplay) {
        menu_.drive();
        pilot_.drive();
        goOnAfterResult();
    }
    if (virtualClock_) {
        engine_.advance(kFrame);
    } else {
        engine_.runFrame();
    }
    transitions_.poll();
    runtime_.render();
    return true;
}

void WindowSession::present() {
    runtime_.present();
}

int WindowSession::run(const WindowOptions& options) {
    for (int frame = 1;; ++frame) {
        // A window closed before the last requested frame still exits with 0, and no screenshot is
        // saved.
        if (!step()) return 0;
        // With frames = 3, frames 1 and 2 are presented, while the third is rendered, saved if
        // asked for, and never presented. With 0 this stays false.
        const bool last = options.frames > 0 && frame >= options.frames;
        if (last && !options.screenshotFile.empty()) {
            std::string error;
            if (!engine::savePng(runtime_.pixels(), options.screenshotFile, error)) {
                fmt::print(stderr, "drive-game: cannot save the screenshot '{}' ({})\n",
                           options.screenshotFile, error);
                return 1;
            }
            fmt::print("drive-game: saved {} ({}x{}, frame {})\n", options.screenshotFile,
                       runtime_.window().width(), runtime_.window().height(), frame);
        }
        if (last) return 0;
        present();
    }
}
