// The shipped HUD as laid out for the screen: every control a player taps
// has a place of its own on the canvas.
#include <gtest/gtest.h>

#include <vector>

#include "content/scene_list.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scenes.h"
#include "platform/ui/button.h"
#include "platform/vehicle/driving_controls.h"
#include "state/PrefsManager.h"
#include "support/game_test.h"

namespace {

// A control with its canvas rectangle, worked out once so that the pairwise check need not ask
// again. The widget still belongs to the scene, so a Control must not outlive it.
struct Control {
    const engine::ui::Widget* widget;
    engine::ui::Rect rect;
};

// Every button and driving button below the object, shown or hidden.
std::vector<Control> controlsBelow(const engine::GameObject& root) {
    std::vector<Control> found;
    for (const auto* button : root.getComponentsInChildren<engine::ui::Button>(true)) {
        found.push_back({button, button->canvasRect()});
    }
    for (const auto* pedal : root.getComponentsInChildren<engine::DrivingButton>(true)) {
        found.push_back({pedal, pedal->canvasRect()});
    }
    return found;
}

// The comparisons are strict, so controls that merely share an edge pass: one spanning x 0 to 100
// and one starting at 100 do not overlap.
bool overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

class HudLayout : public testing_support::GameTest {
  protected:
    // The mode and level are set before the load, and two frames are run so that the asynchronous
    // load has landed when the test body starts.
    HudLayout() {
        content::registerGameScenes(engine);
        PrefsManager::SetGameMode(PrefsManager::LevelModeValue);
        PrefsManager::SetCurrentLevel(1);
        engine::scenes::loadAsync(content::GamePlayScene);
        frames(2);
    }
};

TEST_F(HudLayout, EveryControlLiesOnTheCanvasAndSiblingsDoNotOverlap) {
    const UiManagerObject* hud = UiManagerObject::instance.get();
    ASSERT_TRUE(hud);
    const std::vector<Control> controls = controlsBelow(hud->gameObject());
    // An empty or nearly empty list would let the loops below pass without checking much.
    ASSERT_GT(controls.size(), 10u);
    const engine::ui::Rect screen{{0, 0}, {1920, 1080}};
    for (const Control& control : controls) {
        const std::string& name = control.widget->gameObject().name();
        EXPECT_TRUE(screen.contains(control.rect.min) && screen.contains(control.rect.max()))
            << name << " lies off the canvas";
        // A default-built rectangle serves as the yardstick. A control fails when its size,
        // position and anchor all equal the defaults; sharing one or two of them is fine.
        const engine::ui::ScreenRect unplaced;
        const engine::ui::ScreenRect& place = control.widget->rect();
        EXPECT_FALSE(place.size == unplaced.size && place.position == unplaced.position &&
                     place.anchor == unplaced.anchor)
            << name << " was left where a new widget starts";
        for (const Control& other : controls) {
            if (&other == &control) continue;
            // Hidden panels are in the list too, so controls are compared just with those under
            // the same parent; two panels may use the same part of the canvas.
            if (other.widget->transform().parent() != control.widget->transform().parent())
                continue;
            EXPECT_FALSE(overlap(control.rect, other.rect))
                << name << " overlaps " << other.widget->gameObject().name();
        }
    }
}

}  // namespace
