/*
 * Walks the menu as a small state machine that is advanced once a frame and taps at most one
 * button each time. The current step gives a button name, the name is looked up among the
 * controls, and a click moves the step on. One time stamp, set when a menu comes up and at each
 * tap, serves both the pause between taps and the limit for giving up.
 */
#include "app/menu_driver.h"

#include <fmt/core.h>

#include "content/scene_list.h"
#include "frontend/PlayerSelection.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "runtime/window/device_input.h"

namespace {

// Real seconds between taps, so a person watching sees each screen; and how
// long a step waits for its button before giving the menu up.
constexpr double kBetweenTaps = 0.8;
constexpr double kGiveUpAfter = 10.0;
constexpr const char* kDailyRewardClose = "DailyRewardClose";

// A missing control, one without a button and a disabled one all give null, so the caller simply
// tries again next frame.
engine::ui::Button* runningButton(const std::string& path) {
    engine::GameObject* object = engine::findControl(path);
    auto* button = object ? object->getComponent<engine::ui::Button>() : nullptr;
    return button && button->isActiveAndEnabled() ? button : nullptr;
}

}  // namespace

// The garage shows one vehicle at a time; its arrows step towards ours.
std::string MenuDriver::buttonFor(Step step) const {
    switch (step) {
        case Step::Play:
            return "GarageButton";
        case Step::Vehicle: {
            // With vehicle 2 wanted and 0 on show, this names NextButton twice and then nothing,
            // which drive() takes as the sign to go on.
            const PlayerSelection* garage = PlayerSelection::instance.get();
            if (!garage) return "";
            if (garage->selectedPlayerValue < vehicle_) return "NextButton";
            if (garage->selectedPlayerValue > vehicle_) return "BackButton";
            return "";
        }
        case Step::Drive:
            return "PlayButton";
        case Step::Levels:
            return level_ == 0 ? "FreeModeButton" : "LevelModeButton";
        case Step::Level:
            return "Level" + std::to_string(level_);
        case Step::Done:
            break;
    }
    return "";
}

void MenuDriver::tapped() {
    since_ = engine::Time::realtimeSinceStartup();
}

void MenuDriver::drive() {
    const engine::Scene& scene = engine::scenes::active();
    if (scene.name() != content::MenuScene) {
        menu_ = nullptr;
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    // A different scene object means a new menu. The stamp starts now, so the first tap also waits
    // 0.8 s.
    if (menu_ != &scene) {
        menu_ = &scene;
        step_ = Step::Play;
        since_ = now;
    }
    if (step_ == Step::Done || now - since_ < kBetweenTaps) return;
    // The stamp is left alone, so the next button can be tapped in this same frame.
    if (step_ == Step::Vehicle && buttonFor(step_).empty()) {
        step_ = Step::Drive;
    }
    // The day's reward greets the player on the main menu; they put it away first.
    if (step_ == Step::Play) {
        // The step stays at Play, which is tapped after the next pause.
        if (engine::ui::Button* close = runningButton(kDailyRewardClose)) {
            close->click();
            tapped();
            return;
        }
    }
    const std::string name = buttonFor(step_);
    if (engine::ui::Button* button = runningButton(name)) {
        button->click();
        tapped();
        // Free mode has no level to pick, so the walk ends one step early.
        if (step_ == Step::Levels && level_ == 0) {
            step_ = Step::Done;
        } else if (step_ != Step::Vehicle) {
            // Counts on the enum listing the steps in tapping order. The vehicle step is left out
            // because its arrows may need several taps.
            step_ = static_cast<Step>(static_cast<int>(step_) + 1);
        }
        return;
    }
    // Waiting does not renew the stamp, so the 10 s run from the last tap or the menu's start.
    if (now - since_ > kGiveUpAfter) {
        fmt::print(stderr,
                   "drive-game: our driver cannot find the menu's {} button; the menu is yours\n",
                   name);
        step_ = Step::Done;
    }
}
