// The shipped game in the window, as a player meets it: boot to the start
// screen, Play, and a level driven by our autopilot. Each screen is saved as a
// PNG beside the tests (window-menu.png, window-level.png) and checked for what
// must be visible, not against a golden picture.
#include <string>

#include "app/game_session.h"
#include "app/quick_start.h"
#include "app/window_session.h"
#include "content/content_loader.h"
#include "content/palette.h"
#include "content/scene_list.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayerStatus.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/ui/text.h"
#include "runtime/window/canvas_layout.h"
#include "window/window_fixture.h"

namespace {

using engine::Color;
using engine::FramePixels;
using engine::PixelRect;
using testing_support::colorAt;

float luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Pixels in the rectangle brighter than `level`, and darker than `level`.
std::pair<int, int> split(const FramePixels& frame, const PixelRect& rect, float level) {
    int bright = 0;
    int dark = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
            (luminance(colorAt(frame, x, y)) > level ? bright : dark)++;
        }
    }
    return {bright, dark};
}

PixelRect onWindow(const engine::ui::Widget& widget, int width, int height) {
    const engine::CanvasMapping mapping{1920, 1080, static_cast<float>(width),
                                        static_cast<float>(height)};
    return mapping.toWindow(widget.canvasRect());
}

void save(const FramePixels& frame, const std::string& name) {
    std::string error;
    EXPECT_TRUE(engine::savePng(frame, name, error)) << error;
}

class GameScreens : public testing_support::WindowTest {
  protected:
    GameScreens() : WindowTest(1280, 720) {}

    void startSession(bool autoplay) {
        HeadlessOptions options;
        options.autoplay = autoplay;
        options.dataDir = "unused";
        content::GameContent content = content::loadGameContent(content::contentFolder());
        const SessionPlan plan{options, content};
        session = std::make_unique<WindowSession>(engine, *runtime, plan, true);
        content::registerGameScenes(engine, std::move(content), WindowSession::mediation());
    }
    // Steps until `done` holds, at most `frames` frames; whether it held.
    template <class Done>
    bool stepUntil(Done done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (!session->step()) return false;
            if (done()) return true;
        }
        return false;
    }
    static bool in(const char* scene) { return engine::scenes::active().name() == scene; }

    std::unique_ptr<WindowSession> session;
};

TEST_F(GameScreens, TheMenuShowsItsButtonsWhereTheyAreAndAClickStartsTheLevel) {
    startSession(false);
    ASSERT_TRUE(stepUntil([] { return in(content::MenuScene); }, 600));
    session->step();
    const FramePixels menu = runtime->pixels();
    save(menu, "window-menu.png");

    std::vector<engine::ui::Button*> buttons;
    for (engine::ui::Button* button : engine::findObjectsOfType<engine::ui::Button>()) {
        if (button->isActiveAndEnabled()) buttons.push_back(button);
    }
    ASSERT_FALSE(buttons.empty());
    for (const engine::ui::Button* button : buttons) {
        const PixelRect rect = onWindow(*button, kWidth, kHeight);
        // A face and a label on it: both bright and dark pixels inside.
        const auto [bright, dark] = split(menu, rect, 0.5f);
        EXPECT_GT(bright, rect.width * rect.height * 0.3f) << button->gameObject().name();
        EXPECT_GT(dark, 0) << button->gameObject().name();
    }
    const engine::GameObject* title = engine::findByName("Title");
    ASSERT_TRUE(title);
    EXPECT_GT(split(menu, onWindow(*title->getComponent<engine::ui::Text>(), kWidth, kHeight), 0.8f)
                  .first,
              500);

    const PixelRect play = onWindow(*buttons.front(), kWidth, kHeight);
    testing_support::clickAt(runtime->window(),
                             {play.x + play.width / 2, play.y + play.height / 2});
    EXPECT_TRUE(stepUntil([] { return in(content::GamePlayScene); }, 10));
}

TEST_F(GameScreens, AnAutoplayedLevelShowsTheCarInTheMiddleAndTheHudTexts) {
    startSession(true);
    ASSERT_TRUE(stepUntil(
        [] {
            const GameManager* game = GameManager::Instance.get();
            return game && game->TpsStatus == PlayerStatus::CarDriving;
        },
        3000));
    // Our driver reads the objective, puts it away with its OK button, and drives on a while.
    ASSERT_TRUE(stepUntil(
        [] {
            const UiManagerObject* hud = UiManagerObject::instance.get();
            return hud && hud->ObjectivePannel && !hud->ObjectivePannel->activeSelf();
        },
        600));
    stepUntil([] { return false; }, 180);
    const FramePixels level = runtime->pixels();
    save(level, "window-level.png");

    int paint = 0;
    const Color car = content::palette::kPlayerCars[0];
    for (int y = kHeight / 3; y < 2 * kHeight / 3; ++y) {
        for (int x = kWidth / 3; x < 2 * kWidth / 3; ++x) {
            const Color c = colorAt(level, x, y);
            if (c.r > car.r * 0.5f && c.g < 0.2f && c.b < 0.2f) ++paint;
        }
    }
    EXPECT_GT(paint, 2000) << "the player's car in the middle third";

    const engine::GameObject* timer = engine::findByName("TimeCounter");
    ASSERT_TRUE(timer);
    const auto [bright, dark] =
        split(level, onWindow(*timer->getComponent<engine::ui::Text>(), kWidth, kHeight), 0.5f);
    EXPECT_GT(dark, 200) << "the time limit's digits";
    EXPECT_GT(bright, dark) << "on their backdrop";
    EXPECT_GT(runtime->drawnLastFrame(), 50);
}

}  // namespace
