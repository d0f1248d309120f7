// Canvases drawn where their rectangles say, and the player's input reaching
// the game: pointer on widgets, keys, shortcuts, typing, focus and resizing.
#include <SDL.h>

#include "platform/engine/objects.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/vehicle/driving_controls.h"
#include "runtime/engine/log_capture.h"
#include "runtime/window/canvas_layout.h"
#include "window/window_fixture.h"

namespace {

using engine::Color;
using engine::Vector2;
using testing_support::clickAt;
using testing_support::colorAt;
using testing_support::mouse;
using testing_support::pushKey;

// A 640 x 360 window with one canvas, where three canvas pixels make one window pixel in both
// directions. The shortcuts name their targets by object name, so the tests trigger them by
// creating widgets with those names.
class CanvasDrawing : public testing_support::WindowTest {
  protected:
    CanvasDrawing()
        : WindowTest(640, 360,
                     {{engine::Shortcut::Action::Hold, {"Space"}, {"x"}, {"Handbrake"}},
                      {engine::Shortcut::Action::Tap, {"F"}, {"a"}, {"GetIn", "GetOut"}},
                      {engine::Shortcut::Action::Tap, {"Return"}, {"b"}, {"Fail/Restart"}}}) {
        engine::createObject("EventSystem").addComponent<engine::ui::EventSystem>();
        canvas = &engine::createObject("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
    }

    // A widget on the canvas: `anchor` is where its centre sits (0..1 of the
    // 1920 x 1080 canvas), `size` in canvas pixels.
    template <class T>
    T& widget(const char* name, Vector2 anchor, Vector2 size = {300, 200}) {
        engine::GameObject& object = engine::createObject(name, &canvas->transform());
        T& made = object.template addComponent<T>();
        // Zero position and a middle pivot put the widget's centre on the anchor. Anchor (0.25,
        // 0.5) is canvas point (480, 540), or window pixel (160, 180).
        made.setRect({anchor, {}, size, {0.5f, 0.5f}});
        return made;
    }
    engine::ui::Image& face(const char* name, Vector2 anchor, Color color) {
        auto& image = widget<engine::ui::Image>(name, anchor);
        image.setColor(color);
        return image;
    }
    // The window pixel at a point of the canvas.
    Vector2 onWindow(Vector2 anchor) const {
        // Canvas y runs up and window y runs down, so y is turned over: anchor (0.8, 0.2) becomes
        // window pixel (512, 288).
        return {anchor.x * static_cast<float>(kWidth),
                (1.0f - anchor.y) * static_cast<float>(kHeight)};
    }
    Color at(const engine::FramePixels& frame, Vector2 anchor) const {
        const Vector2 p = onWindow(anchor);
        return colorAt(frame, static_cast<int>(p.x), static_cast<int>(p.y));
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(CanvasDrawing, ImagesSitAtTheirRectanglesScaledToTheWindow) {
    face("Left", {0.25f, 0.5f}, Color::red());
    auto& bar = face("Bar", {0.75f, 0.5f}, Color::green());
    bar.setType(engine::ui::ImageType::Filled);
    bar.setFillAmount(0.5f);
    const engine::FramePixels frame = drawFrame();
    EXPECT_GT(at(frame, {0.25f, 0.5f}).r, 0.9f);
    // 300 canvas pixels wide is 100 window pixels: just outside it is the sky.
    EXPECT_LT(colorAt(frame, kWidth / 4 + 55, kHeight / 2).r, 0.7f);
    // Half filled from the left.
    EXPECT_GT(at(frame, {0.75f - 0.05f, 0.5f}).g, 0.9f);
    // The bar spans window pixels 430 to 530. An offset of 0.05 is 32 pixels, so both samples, at
    // 448 and 512, lie inside its rectangle and differ just by the fill.
    EXPECT_LT(at(frame, {0.75f + 0.05f, 0.5f}).g, 0.8f);
}

TEST_F(CanvasDrawing, TextsShowTheirMarkupColoursAndACanvasGroupFadesABranch) {
    auto& label = widget<engine::ui::Text>("Label", {0.5f, 0.5f}, {1800, 400});
    label.setText("<color=#00ff00>WWWWWWWW</color>");
    label.setFontSize(160);
    int green = 0;
    const engine::FramePixels frame = drawFrame();
    // Scans the middle row through the letters. No colour is set on the label itself, so the green
    // has to come from the markup.
    for (int x = 0; x < kWidth; ++x) {
        const Color c = colorAt(frame, x, kHeight / 2);
        if (c.g > 0.8f && c.r < 0.3f) ++green;
    }
    EXPECT_GT(green, 40);
    face("Faded", {0.25f, 0.5f}, Color::red());
    // The group sits on the canvas object, above the image, so its alpha must reach the image
    // through the parent.
    canvas->addComponent<engine::ui::CanvasGroup>().setAlpha(0.0f);
    EXPECT_LT(at(drawFrame(), {0.25f, 0.5f}).r, 0.7f);
}

TEST_F(CanvasDrawing, AClickHitsTheButtonUnderThePointerOnly) {
    int clicks = 0;
    auto& button = widget<engine::ui::Button>("Button", {0.5f, 0.5f});
    button.onClick.addListener([&] { ++clicks; });
    // Lays out the button before the first click. Pushed events are taken up by the next frame, so
    // each click is followed by one.
    drawFrame();
    clickAt(onWindow({0.5f, 0.5f}));
    drawFrame();
    // Window pixel (64, 324), well outside the button, which covers about 270 to 370 across and
    // 147 to 213 down.
    clickAt(onWindow({0.1f, 0.1f}));
    drawFrame();
    EXPECT_EQ(clicks, 1);
    // Under a group that takes no input the tap does nothing.
    canvas->addComponent<engine::ui::CanvasGroup>().setInteractable(false);
    // The same point that hit before, so the group is the one thing that has changed.
    clickAt(onWindow({0.5f, 0.5f}));
    drawFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasDrawing, ABackdropAboveAButtonTakesTheTap) {
    int clicks = 0;
    widget<engine::ui::Button>("Button", {0.5f, 0.5f}).onClick.addListener([&] { ++clicks; });
    // It has the button's place and size and is created later, so it covers the button completely.
    // Blocking the pointer makes it take the tap.
    face("Cover", {0.5f, 0.5f}, Color::black()).setBlocksPointer(true);
    drawFrame();
    clickAt(onWindow({0.5f, 0.5f}));
    drawFrame();
    EXPECT_EQ(clicks, 0);
}

// The mouse held on a pedal drives; a drag on no widget is the walking
// joystick on the left half and the camera swipe on the right.
TEST_F(CanvasDrawing, AHeldPedalDrivesAndAFreeDragWorksTheTouchControls) {
    auto& gas = widget<engine::DrivingButton>("Gas", {0.8f, 0.2f});
    drawFrame();
    mouse(SDL_MOUSEBUTTONDOWN, onWindow({0.8f, 0.2f}));
    drawFrame();
    // No mouse event arrives for this second frame: the pedal must stay pressed for as long as the
    // mouse button is down.
    drawFrame();
    EXPECT_TRUE(gas.pressing());
    mouse(SDL_MOUSEBUTTONUP, onWindow({0.8f, 0.2f}));
    drawFrame();
    EXPECT_FALSE(gas.pressing());

    const Vector2 left = onWindow({0.2f, 0.6f});
    mouse(SDL_MOUSEBUTTONDOWN, left);
    drawFrame();
    // Up is negative in window pixels. A drag of 45 pixels, an eighth of the window's height,
    // reads as half of the axis.
    mouse(SDL_MOUSEMOTION, left + Vector2{0, -45});
    drawFrame();
    EXPECT_NEAR(services.touch.axis(engine::TouchControls::kVertical), 0.5f, 0.02f);
    // One drag feeds one control: a drag begun on the left must leave the camera alone, and the
    // one on the right below must leave walking alone.
    EXPECT_EQ(services.touch.axis(engine::TouchControls::kCameraX), 0.0f);
    mouse(SDL_MOUSEBUTTONUP, left);
    drawFrame();
    EXPECT_EQ(services.touch.axis(engine::TouchControls::kVertical), 0.0f);

    // At x = 384 this lies past the middle of the window, 320, and away from the pedal, so it
    // starts a camera swipe.
    const Vector2 right = onWindow({0.6f, 0.6f});
    mouse(SDL_MOUSEBUTTONDOWN, right);
    drawFrame();
    mouse(SDL_MOUSEMOTION, right + Vector2{10, 0});
    drawFrame();
    EXPECT_NEAR(services.touch.axis(engine::TouchControls::kCameraX), 0.4f, 0.02f);
    EXPECT_GT(services.touch.axis(engine::TouchControls::kMouseX), 0.0f);
    EXPECT_EQ(services.touch.axis(engine::TouchControls::kHorizontal), 0.0f);
    mouse(SDL_MOUSEBUTTONUP, right);
}

TEST_F(CanvasDrawing, KeysReachTheGameAndShortcutsWorkTheOnScreenControls) {
    auto& handbrake = widget<engine::DrivingButton>("Handbrake", {0.8f, 0.2f});
    int taps = 0;
    auto& getOut = widget<engine::ui::Button>("GetOut", {0.2f, 0.2f});
    getOut.onClick.addListener([&] { ++taps; });
    auto& getIn = widget<engine::ui::Button>("GetIn", {0.5f, 0.2f});
    getIn.gameObject().setActive(false);  // hidden: the shortcut passes it over
    // Three keys go down before a single frame, which must handle them together: W drives, Space
    // holds the handbrake and F taps.
    pushKey(SDLK_w, true);
    pushKey(SDLK_SPACE, true);
    pushKey(SDLK_f, true);
    drawFrame();
    EXPECT_TRUE(engine::input().getKey(engine::KeyCode::W));
    // getKeyDown marks the frame of the press, while getKey lasts as long as the key is held.
    EXPECT_TRUE(engine::input().getKeyDown(engine::KeyCode::W));
    EXPECT_TRUE(handbrake.pressing());
    EXPECT_EQ(taps, 1);
    EXPECT_GT(services.touch.axis(engine::TouchControls::kVertical), 0.9f);
    pushKey(SDLK_w, false);
    pushKey(SDLK_SPACE, false);
    // Releasing a key must also let go of what it worked: the held pedal and the vertical axis
    // both return to rest.
    drawFrame();
    EXPECT_FALSE(engine::input().getKey(engine::KeyCode::W));
    EXPECT_TRUE(engine::input().getKeyUp(engine::KeyCode::W));
    EXPECT_FALSE(handbrake.pressing());
    EXPECT_EQ(services.touch.axis(engine::TouchControls::kVertical), 0.0f);
}

TEST_F(CanvasDrawing, AShortcutPathPicksTheButtonOfThatPanel) {
    int paused = 0;
    int failed = 0;
    // A button with the same name directly on the canvas, created first. A search by the bare name
    // could stop here; the path asks for the one under Fail.
    widget<engine::ui::Button>("Restart", {0.2f, 0.5f}).onClick.addListener([&] { ++paused; });
    engine::GameObject& fail = engine::createObject("Fail", &canvas->transform());
    engine::GameObject& restart = engine::createObject("Restart", &fail.transform());
    restart.addComponent<engine::ui::Button>().onClick.addListener([&] { ++failed; });
    pushKey(SDLK_RETURN, true);
    drawFrame();
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(failed, 1);
}

TEST_F(CanvasDrawing, ATappedInputFieldTakesTheTyping) {
    auto& field = widget<engine::ui::InputField>("Name", {0.5f, 0.5f});
    std::string ended;
    field.onEndEdit.addListener([&](const std::string& text) { ended = text; });
    drawFrame();
    clickAt(onWindow({0.5f, 0.5f}));
    drawFrame();
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // SDL sends typed text as UTF-8. These are five bytes, the last two forming ï, so the one
    // backspace below must remove both to leave "Ana".
    SDL_strlcpy(typed.text.text, "Ana\xC3\xAF", sizeof typed.text.text);
    SDL_PushEvent(&typed);
    pushKey(SDLK_BACKSPACE, true);
    // Order matters: Return ends the edit, so coming after the backspace it reports the shortened
    // text.
    pushKey(SDLK_RETURN, true);
    drawFrame();
    EXPECT_EQ(field.text(), "Ana");
    EXPECT_EQ(ended, "Ana");
}

TEST_F(CanvasDrawing, ResizingChangesTheScreenAndFocusLossPausesTheGame) {
    drawFrame();
    EXPECT_EQ(engine::screen().width(), kWidth);
    runtime->window().resize(800, 300);
    // A window system may apply a new size late, so this polls for up to ten short waits and
    // leaves the verdict to the checks below.
    for (int i = 0; i < 10 && engine::screen().width() != 800; ++i) {
        SDL_Delay(20);
        drawFrame();
    }
    EXPECT_EQ(engine::screen().width(), 800);
    EXPECT_EQ(engine::screen().height(), 300);

    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // SDL window events name their window by id, so the event must carry the id of the runtime's
    // own window.
    lost.window.windowID = runtime->window().id();
    SDL_PushEvent(&lost);
    drawFrame();
    EXPECT_TRUE(services.application.paused());
    // SDL_PushEvent copies the event into the queue, so the same struct can be changed and pushed
    // again.
    lost.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&lost);
    drawFrame();
    EXPECT_FALSE(services.application.paused());
}

}  // namespace

namespace {

TEST_F(CanvasDrawing, WithoutTheFontTheWindowSaysSoOnceAndGoesOn) {
    // Closes the fixture's own runtime before the log capture starts, so the one line expected
    // below comes from the runtime opened here.
    runtime.reset();
    engine::LogCapture log;
    engine::DesktopDef def;
    def.window = {.title = "no font", .width = kWidth, .height = kHeight, .vsync = false};
    def.sound = false;
    def.fontFolder = "/nonexistent-fonts";
    runtime = engine::DesktopRuntime::open(def, services, openError);
    ASSERT_TRUE(runtime) << openError;
    widget<engine::ui::Text>("Label", {0.5f, 0.5f}).setText("hello");
    drawFrame();
    // A message repeated on every frame would show up as a second line here.
    drawFrame();
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("no font at /nonexistent-fonts/DejaVuSans.ttf"));
}

}  // namespace

#include "driving/fpsDisplay.h"

namespace {

TEST_F(CanvasDrawing, TheFpsReadoutShowsOverTheScene) {
    engine::createObject("Fps").addComponent<fpsDisplay>();
    drawFrame();
    const engine::FramePixels frame = drawFrame();
    int white = 0;
    // Looks at a patch 200 pixels wide and 50 high at the left edge and counts nearly white
    // pixels, so the check does not depend on which digits are shown.
    for (int y = 240; y < 290; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Color c = colorAt(frame, x, y);
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
        }
    }
    EXPECT_GT(white, 20);
}

}  // namespace
