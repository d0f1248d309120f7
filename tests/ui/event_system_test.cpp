#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/objects.h"
#include "platform/touch_controls.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_area.h"
#include "platform/ui/slider.h"
#include "platform/vehicle/driving_controls.h"
#include "support/game_test.h"

namespace {

using engine::Vector2;
namespace ui = engine::ui;

// Two canvases on a 1920 x 1080 reference: a menu with two buttons that
// overlap, a slider and a drag area beneath everything, and a dialog canvas.
class EventSystemTest : public testing_support::GameTest {
  protected:
    // Creation order matters within the menu: the drag area comes first and so lies beneath the
    // rest, and Over comes after Under and so wins where they overlap. The dialog canvas is raised
    // by its sorting order, but the dialog stays inactive until a test shows it.
    EventSystemTest() {
        engine::createObject("EventSystem").addComponent<ui::EventSystem>();
        engine::GameObject& menu = engine::createObject("Menu");
        menu.addComponent<ui::Canvas>();
        area = &widget<ui::PointerArea>("DragArea", menu, {0, 0}, {1920, 1080});
        area->onPointerDown.addListener([this] { heard.push_back("down"); });
        area->onPointerUp.addListener([this] { heard.push_back("up"); });
        button("Under", menu, {-100, 0});
        button("Over", menu, {0, 0});
        slider = &widget<ui::Slider>("Slider", menu, {0, -300}, {400, 50});
        engine::GameObject& dialogs = engine::createObject("Dialogs");
        dialogs.addComponent<ui::Canvas>().setSortingOrder(1);
        dialog = &engine::createObject("Dialog", &dialogs.transform());
        widget<ui::Image>("Backdrop", *dialog, {0, 0}, {600, 400}).setBlocksPointer(true);
        button("Ok", *dialog, {0, -100});
        dialog->setActive(false);
        frames(1);
    }

    template <class T>
    T& widget(const std::string& name, engine::GameObject& parent, Vector2 at, Vector2 size) {
        auto& made = engine::createObject(name, &parent.transform()).addComponent<T>();
        // Everything is placed from the centre, so a button 300 wide at x = -100 spans -250 to 50.
        made.setRect({{0.5f, 0.5f}, at, size, {0.5f, 0.5f}});
        return made;
    }
    void button(const std::string& name, engine::GameObject& parent, Vector2 at) {
        // The name is captured by value because the listener outlives this call.
        widget<ui::Button>(name, parent, at, {300, 100}).onClick.addListener([this, name] {
            heard.push_back(name);
        });
    }
    // Screen pixels from the centre of a 1920 x 1080 screen.
    static Vector2 screen(float x, float y) { return {960 + x, 540 + y}; }
    // The frame between press and release lets the two be handled as separate events.
    void tap(Vector2 at) {
        services.pointer.press(at);
        frames(1);
        services.pointer.release();
        frames(1);
    }

    std::vector<std::string> heard;
    ui::PointerArea* area = nullptr;
    ui::Slider* slider = nullptr;
    engine::GameObject* dialog = nullptr;
};

TEST_F(EventSystemTest, ATapReachesTheTopmostTargetOnly) {
    struct Case {
        const char* name;
        Vector2 at;
        std::vector<std::string> heard;
    };
    // Under spans x from -250 to 50 and Over from -150 to 150, so -20 lies on both and -220 on
    // Under alone.
    for (const Case& c : {Case{"the later of two buttons", screen(-20, 0), {"Over"}},
                          Case{"the earlier where alone", screen(-220, 0), {"Under"}},
                          Case{"the drag area elsewhere", screen(600, 400), {"down", "up"}}}) {
        heard.clear();
        tap(c.at);
        EXPECT_EQ(heard, c.heard) << c.name;
    }
    heard.clear();
    dialog->setActive(true);
    // Ok spans y from -150 to -50, so this tap meets only the backdrop, which swallows it: neither
    // Over nor the drag area may hear it.
    tap(screen(-20, 0));  // on the dialog's backdrop, above the menu's buttons
    tap(screen(0, -100));
    EXPECT_EQ(heard, std::vector<std::string>{"Ok"});
    // A group that lets the pointer through takes the dialog out of the way.
    heard.clear();
    // The dialog is still active here; the group on it covers its children too, so backdrop and Ok
    // both let the tap through.
    dialog->addComponent<ui::CanvasGroup>().setBlocksRaycasts(false);
    tap(screen(-20, 0));
    EXPECT_EQ(heard, std::vector<std::string>{"Over"});
}

TEST_F(EventSystemTest, AButtonIsClickedOnlyWhenThePointerComesUpOverIt) {
    services.pointer.press(screen(-20, 0));
    frames(1);
    // This point is over the drag area, yet no "up" may be heard there either, since the press
    // began on the button.
    services.pointer.moveTo(screen(700, 0));
    frames(1);
    services.pointer.release();
    frames(1);
    EXPECT_TRUE(heard.empty());
    // A press and release between two frames is still one tap.
    services.pointer.press(screen(-20, 0));
    services.pointer.release();
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"Over"});
}

TEST_F(EventSystemTest, ADragMovesTheTouchAxesAndTheSliderFollowsItsPointer) {
    services.pointer.press(screen(600, 400));
    frames(1);
    // The pointer moves by (30, -20) pixels and the axes read 3 and -2, a tenth per pixel.
    services.pointer.moveTo(screen(630, 380));
    frames(1);
    EXPECT_FLOAT_EQ(services.touch.axis(engine::TouchControls::kMouseX), 3.0f);
    EXPECT_FLOAT_EQ(services.touch.axis(engine::TouchControls::kMouseY), -2.0f);
    // The pointer rests during this frame, so the axis falls back to zero: it reports movement,
    // not distance from the press.
    frames(1);
    EXPECT_FLOAT_EQ(services.touch.axis(engine::TouchControls::kMouseX), 0.0f);
    services.pointer.release();
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));

    // The slider spans x from -200 to 200, so -100 is a quarter of the way: 100 / 400 = 0.25. The
    // later move to 500 is beyond its right end and stops at 1.
    services.pointer.press(screen(-100, -300));
    frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    services.pointer.moveTo(screen(500, -300));
    frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    services.pointer.release();
    frames(1);
}

// The driving controls on a phone: a pedal held under the finger, the wheel
// turned by it; and a text field that keeps the typing until a press elsewhere.
TEST_F(EventSystemTest, PedalsAreHeldTheWheelFollowsAndAFieldKeepsTheFocus) {
    engine::GameObject& hud = engine::createObject("Hud");
    // Sorted above the other canvases, so the controls take presses ahead of the full-screen drag
    // area.
    hud.addComponent<ui::Canvas>().setSortingOrder(2);
    auto& gas = widget<engine::DrivingButton>("Gas", hud, {700, -400}, {200, 200});
    auto& wheel = widget<engine::SteeringWheel>("Wheel", hud, {-700, -400}, {400, 200});
    auto& field = widget<ui::InputField>("Name", hud, {0, 400}, {400, 100});
    std::vector<std::string> ended;
    field.onEndEdit.addListener([&](const std::string& text) { ended.push_back(text); });
    frames(1);

    services.pointer.press(screen(700, -400));
    // The second frame brings no new press, so it shows that the pedal stays held.
    frames(2);
    EXPECT_TRUE(gas.pressing()) << "held while the pointer is down";
    services.pointer.release();
    frames(1);
    EXPECT_FALSE(gas.pressing());

    // The wheel is centred on x = -700 with a half width of 200: -800 gives -100 / 200 = -0.5, and
    // -500 gives 200 / 200 = 1.
    services.pointer.press(screen(-800, -400));
    frames(1);
    EXPECT_FLOAT_EQ(wheel.input(), -0.5f);
    services.pointer.moveTo(screen(-500, -400));
    frames(1);
    EXPECT_FLOAT_EQ(wheel.input(), 1.0f) << "full lock past the wheel's edge";
    services.pointer.release();
    frames(1);
    EXPECT_FLOAT_EQ(wheel.input(), 0.0f) << "let go to the middle";

    tap(screen(0, 400));
    EXPECT_EQ(engine::findFirstObjectOfType<ui::EventSystem>()->focusedField(), &field);
    tap(screen(0, 400));
    EXPECT_TRUE(ended.empty()) << "a press on the field itself keeps it";
    // This tap lands outside the field, which ends the edit and clears the focus; nothing was
    // typed, so the text reported is empty.
    tap(screen(600, 400));
    EXPECT_EQ(ended, std::vector<std::string>{""});
    EXPECT_EQ(engine::findFirstObjectOfType<ui::EventSystem>()->focusedField(), nullptr);
}

TEST_F(EventSystemTest, ASmallerScreenShowsTheCanvasScaledToIt) {
    services.screen.setSize(960, 540);
    const ui::Rect over =
        ui::EventSystem::screenRect(*engine::findByName("Over")->getComponent<ui::Widget>());
    // At half scale the 300 x 100 button is 150 x 50 around the centre (480, 270), so its corner
    // is (480 - 75, 270 - 25) = (405, 245).
    EXPECT_EQ(over, (ui::Rect{{405, 245}, {150, 50}}));
    // 110 pixels here are 220 canvas units, a point that only Under covers.
    tap({480 - 110, 270});
    EXPECT_EQ(heard, std::vector<std::string>{"Under"});
}

}  // namespace
