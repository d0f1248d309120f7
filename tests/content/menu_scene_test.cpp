/*
 * Opens the shipped menu scene and checks it as a player meets it: its parts are linked, its
 * controls react, its buttons and sliders do not cover one another, and two pieces of behavior
 * work from input to result. Each test calls openMenu() before it reads widgets, because the
 * lookups work on the objects alive at that moment. The fixture adds two of these: all() gathers
 * the components of one type, and layerOf() tells which screen a widget belongs to. The last two
 * tests drive the menu through the fixture's fake services.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frontend/BuidRuntimeInfo.h"
#include "frontend/MainMenu.h"
#include "frontend/PlayerSelection.h"
#include "frontend/menu_scene_fixture.h"
#include "platform/engine/objects.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_area.h"
#include "platform/ui/slider.h"

namespace {

using testing_support::MenuSceneTest;

class ShippedMenu : public MenuSceneTest {
  protected:
    // The pointers belong to the scene, so the list must be gathered again after another
    // openMenu().
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        engine::detail::forEachLiveObject([&](engine::GameObject& object) {
            for (T* component : object.getComponents<T>()) found.push_back(component);
            return true;
        });
        return found;
    }
    // The screen a widget belongs to: the nearest dialog backdrop above it, or its canvas.
    static const engine::GameObject* layerOf(const engine::ui::Widget& widget) {
        // The climb starts at the parent, so a button's own image cannot be taken for the backdrop
        // it stands on.
        for (const engine::Transform* at = widget.transform().parent(); at; at = at->parent()) {
            const auto* image = at->gameObject().getComponent<engine::ui::Image>();
            if ((image && image->blocksPointer()) ||
                at->gameObject().getComponent<engine::ui::Canvas>()) {
                return &at->gameObject();
            }
        }
        // A widget with neither above it gets null, and the overlap test then groups such widgets
        // together as one screen.
        return nullptr;
    }
};

TEST_F(ShippedMenu, HoldsTheScreensTheGarageAndEveryVehicle) {
    openMenu();
    // The instances are asserted before use, since the next lines read through them.
    ASSERT_TRUE(PlayerSelection::instance);
    ASSERT_TRUE(MainMenu::instance);
    const PlayerSelection& garage = *PlayerSelection::instance;
    for (const auto& screen :
         {garage.menuCanvas, garage.CarSlection, garage.levelSelectionCanvas, garage.LOADING,
          garage.fakeLoading, garage.AdBrakepanel, garage.notCash, garage.successPannel,
          garage.Garage, garage.Play, garage.Timeline, garage.MainCamera, garage.CutSceanCamera}) {
        EXPECT_TRUE(screen);
    }
    EXPECT_TRUE(garage.PriceText && garage.GrageUi && garage._CameraRotate && garage.CarPos);
    const std::size_t vehicles = testing_support::shippedContent().town.vehicles.size();
    // The vehicle, price and sprite lists each need one entry per vehicle of the town.
    EXPECT_EQ(garage.selectedDogArray.size(), vehicles);
    EXPECT_EQ(garage.Prices.size(), vehicles);
    EXPECT_EQ(garage.CarSprites.size(), vehicles);
    EXPECT_EQ(garage.sp_bar.size(), 4u);
    EXPECT_TRUE(shown("MainMenuCanvas"));
    EXPECT_FALSE(shown("GarageCanvas"));
    EXPECT_EQ(all<engine::ui::Button>().size() > 40, true);
}

TEST_F(ShippedMenu, EveryWidgetAPlayerCanPressDoesSomething) {
    openMenu();
    for (const engine::ui::Button* button : all<engine::ui::Button>()) {
        // Counts listeners without calling them: a button wired to the wrong action passes here, a
        // button wired to nothing does not.
        EXPECT_GT(button->onClick.listenerCount(), 0u) << button->gameObject().name();
    }
    for (const engine::ui::Slider* slider : all<engine::ui::Slider>()) {
        if (!slider->interactable()) continue;  // a gauge, such as the loading bar
        EXPECT_GT(slider->onValueChanged.listenerCount(), 0u) << slider->gameObject().name();
    }
    for (const engine::ui::PointerArea* area : all<engine::ui::PointerArea>()) {
        // A pointer area is held rather than clicked, so both ends of the press need a listener.
        EXPECT_GT(area->onPointerDown.listenerCount(), 0u) << area->gameObject().name();
        EXPECT_GT(area->onPointerUp.listenerCount(), 0u) << area->gameObject().name();
    }
}

TEST_F(ShippedMenu, NoTwoButtonsOfOneScreenOverlap) {
    openMenu();
    std::map<const engine::GameObject*, std::vector<const engine::ui::Widget*>> screens;
    for (const engine::ui::Button* button : all<engine::ui::Button>()) {
        // Sliders join the same groups below, so a slider covering a button is found as well.
        screens[layerOf(*button)].push_back(button);
    }
    for (const engine::ui::Slider* slider : all<engine::ui::Slider>()) {
        screens[layerOf(*slider)].push_back(slider);
    }
    for (const auto& [screen, widgets] : screens) {
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            // Starting at i + 1 visits each pair once and skips a widget against itself: four
            // widgets make six pairs.
            for (std::size_t j = i + 1; j < widgets.size(); ++j) {
                const engine::ui::Rect a = engine::ui::EventSystem::screenRect(*widgets[i]);
                const engine::ui::Rect b = engine::ui::EventSystem::screenRect(*widgets[j]);
                // Two rectangles are apart once a gap exists on either axis. The <= lets edges
                // touch, so x 0 to 100 beside x 100 to 180 passes.
                const bool apart = a.max().x <= b.min.x || b.max().x <= a.min.x ||
                                   a.max().y <= b.min.y || b.max().y <= a.min.y;
                EXPECT_TRUE(apart) << widgets[i]->gameObject().name() << " and "
                                   << widgets[j]->gameObject().name();
            }
        }
    }
}

TEST_F(ShippedMenu, TheBuildLabelShowsTheBuildAndTheTestButtonToasts) {
    // The asset and the cached instance both have to go, or an instance left from earlier would
    // still supply a build number.
    services.resources.remove(BuidRuntimeInfo::AssetName);
    BuidRuntimeInfo::_instance = nullptr;
    openMenu();
    EXPECT_EQ(text("BuildLabel"), "Build ID: ***") << "no build asset";
    EXPECT_TRUE(log.contains("You need create asset file"));
    services.resources.set(BuidRuntimeInfo::AssetName, {{"Version", "1.2"}, {"BuildId", "4321"}});
    openMenu();
    EXPECT_EQ(text("BuildLabel"), "Build ID: 4321");
    // _instance is static and would outlive this test, carrying build 4321 into the next one.
    BuidRuntimeInfo::_instance = nullptr;

    tap("SettingsButton");
    tap("ToastTestButton");
    // Exactly one toast, asserted because the next lines read the first entry.
    ASSERT_EQ(services.toast.shown().size(), 1u);
    EXPECT_EQ(services.toast.shown()[0].text, "This is a Toast");
    EXPECT_EQ(services.toast.shown()[0].length, engine::ToastLength::Short);
}

TEST_F(ShippedMenu, DraggingOnTheGarageTurnsItsCameraEvenWhenEnteredAtOnce) {
    openMenu();
    tap("GarageButton");
    seconds(1.0);  // the fake loading goes and the glide to the vehicle ends
    // Read after the glide has ended, so the difference at the end comes from the drag alone.
    const float yaw = PlayerSelection::instance->_CameraRotate->xDeg;
    // A frame runs after each pointer step, so the press, the move and the release are seen one
    // after another rather than as a single state.
    services.pointer.press({300, 700});
    frames(1);
    services.pointer.moveTo({400, 700});
    frames(1);
    services.pointer.release();
    frames(1);
    // 100 pixels are 10 units of "Mouse X", 4 degrees each.
    EXPECT_NEAR(PlayerSelection::instance->_CameraRotate->xDeg - yaw, 40.0f, 0.5f);
}

}  // namespace
