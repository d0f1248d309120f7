#pragma once

#include <string>

#include "content/game_content.h"
#include "platform/engine/game_object.h"
#include "platform/math/vector2.h"
#include "runtime/engine/log_capture.h"
#include "support/game_test.h"

class SoundManager;

namespace testing_support {

class FakeAds;

// The shipped game's scenes with the menu loaded, as a player arrives from the
// boot: the audio manager and the event system that the splash leaves behind,
// the calendar pinned to one day. Widgets are found by name and tapped through
// the pointer at their place on the screen.
class MenuSceneTest : public GameTest {
  protected:
    static constexpr int kToday = 20000;

    MenuSceneTest();
    // Loads the menu scene (again) and lets it start; the daily reward that pops
    // up when a prize waits is closed unless the test wants it.
    void openMenu(bool keepDailyReward = false);

    // Any live object of that name, shown or hidden.
    engine::GameObject& object(const std::string& name) const;
    bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
    std::string text(const std::string& name) const;
    // Puts the pointer down on the widget's centre and lifts it a frame later,
    // once the short loading overlay of a screen change has gone.
    void tap(const std::string& name);
    engine::Vector2 centreOf(const std::string& name) const;
    // Plays on the effects channel so far: in the menu, only the button click.
    int clicks() const;
    // A scriptable ad facade, kept across loads as the mediation controller is.
    static FakeAds& installAds();

    engine::LogCapture log;
    SoundManager* sound = nullptr;
};

// The shipped data files, read once.
const content::GameContent& shippedContent();

}  // namespace testing_support
