// The shipped game in the window, as a player meets it: the boot to the menu,
// the menu's own buttons clicked with the mouse to a level, and the level
// driven by our autopilot; and our driver working the menu by itself. The
// menu and the level are saved as PNGs beside the tests (window-menu.png,
// window-level.png) and checked for what must be visible, not against a
// golden picture.
#include <string>

#include "ads/Fw_ProcessState.h"
#include "app/autopilot.h"
#include "app/game_session.h"
#include "app/window_session.h"
#include "content/content_loader.h"
#include "content/palette.h"
#include "content/scene_list.h"
#include "gameplay/GameControl.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayerStatus.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "runtime/window/quad_batch.h"
#include "state/PrefsManager.h"
#include "window/window_fixture.h"

namespace {

using engine::Color;
using engine::FramePixels;
using engine::PixelRect;
using testing_support::colorAt;

float luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

template <class Count>
int countIn(const PixelRect& rect, const FramePixels& frame, Count counts) {
    int n = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
            if (x >= 0 && y >= 0 && x < frame.width && y < frame.height && counts(x, y)) ++n;
        }
    }
    return n;
}

// Label pixels: near white.
int whiteIn(const FramePixels& frame, const PixelRect& rect) {
    return countIn(rect, frame,
                   [&](int x, int y) { return luminance(colorAt(frame, x, y)) > 0.85f; });
}

int changedIn(const FramePixels& a, const FramePixels& b, const PixelRect& rect) {
    return countIn(rect, a, [&](int x, int y) {
        const Color p = colorAt(a, x, y);
        const Color q = colorAt(b, x, y);
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.03f;
    });
}

// Where the event system places a widget, in window pixels (y down).
PixelRect onWindow(const engine::ui::Widget& widget, int height) {
    const engine::ui::Rect rect = engine::ui::EventSystem::screenRect(widget);
    return {rect.min.x, static_cast<float>(height) - rect.min.y - rect.size.y, rect.size.x,
            rect.size.y};
}

PixelRect grown(const PixelRect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

void save(const FramePixels& frame, const std::string& name) {
    std::string error;
    EXPECT_TRUE(engine::savePng(frame, name, error)) << error;
}

engine::ui::Button* running(const char* name) {
    engine::GameObject* object = engine::findByName(name);
    auto* button = object ? object->getComponent<engine::ui::Button>() : nullptr;
    return button && button->isActiveAndEnabled() ? button : nullptr;
}

class GameScreens : public testing_support::WindowTest {
  protected:
    GameScreens() : WindowTest(1280, 720) {}

    void startSession(HeadlessOptions options) {
        Fennwick_Mediation::Fw_ResetProcessState();
        options.dataDir = "unused";
        content::GameContent content = content::loadGameContent(content::contentFolder());
        const SessionPlan plan{options, content};
        session = std::make_unique<WindowSession>(engine, *runtime, plan, true);
        content::registerGameScenes(engine, std::move(content), GameSession::mediation());
    }
    // Steps until `done` holds, at most `frames` frames; whether it held.
    // A pilot drives before each frame.
    template <class Done>
    bool stepUntil(Done done, int frames, Autopilot* pilot = nullptr) {
        for (int i = 0; i < frames; ++i) {
            if (pilot) pilot->drive();
            if (!session->step()) return false;
            if (done()) return true;
        }
        return false;
    }
    void settle(int frames) {
        stepUntil([] { return false; }, frames);
    }
    static bool in(const char* scene) { return engine::scenes::active().name() == scene; }

    // A real mouse click on the button's middle, once it shows and nothing
    // lies over it (the menu's short loading veil catches taps); false if that
    // never happens.
    bool clickButton(const char* name) {
        const auto middle = [this](const engine::ui::Button& button) {
            const PixelRect rect = onWindow(button, kHeight);
            return engine::Vector2{rect.x + rect.width / 2, rect.y + rect.height / 2};
        };
        const auto reachable = [&] {
            engine::ui::Button* button = running(name);
            if (!button) return false;
            const engine::Vector2 at = middle(*button);
            return engine::ui::EventSystem::targetAt({at.x, static_cast<float>(kHeight) - at.y}) ==
                   button;
        };
        if (!stepUntil(reachable, 180)) return false;
        testing_support::clickAt(middle(*running(name)));
        settle(2);
        return true;
    }

    // Each running button of the screen is drawn in its rectangle: hiding it
    // changes most of the rectangle and nothing around it, and its label is
    // there. Drawn again without a frame in between, so nothing else moves.
    void expectButtonsWhereTheirRectanglesAre(const FramePixels& shown) {
        std::vector<engine::ui::Button*> buttons;
        for (engine::ui::Button* button : engine::findObjectsOfType<engine::ui::Button>()) {
            if (button->isActiveAndEnabled()) buttons.push_back(button);
        }
        ASSERT_GE(buttons.size(), 5u);
        for (engine::ui::Button* button : buttons) {
            const std::string& name = button->gameObject().name();
            const PixelRect rect = onWindow(*button, kHeight);
            button->gameObject().setActive(false);
            runtime->render();
            const FramePixels hidden = runtime->pixels();
            button->gameObject().setActive(true);
            const int inside = changedIn(shown, hidden, rect);
            EXPECT_GT(inside, rect.width * rect.height * 0.8f) << name << " fills its rectangle";
            // Past the pixels its edges blend into.
            const int around =
                changedIn(shown, hidden, grown(rect, 6)) - changedIn(shown, hidden, grown(rect, 2));
            EXPECT_LT(around, 10) << name << " stays inside it";
            EXPECT_GT(whiteIn(shown, rect), 20) << name << "'s label";
        }
    }

    std::unique_ptr<WindowSession> session;
};

TEST_F(GameScreens, TheMenusOwnButtonsClickedWithTheMouseStartALevelOurAutopilotDrives) {
    startSession({});
    ASSERT_TRUE(stepUntil([] { return in(content::MenuScene); }, 600));
    // A new player is greeted by the day's reward; its close button puts it away.
    ASSERT_TRUE(clickButton("DailyRewardClose"));
    settle(30);
    runtime->render();
    const FramePixels menu = runtime->pixels();
    save(menu, "window-menu.png");
    expectButtonsWhereTheirRectanglesAre(menu);
    const engine::GameObject* title = engine::findByName("Title");
    ASSERT_TRUE(title);
    EXPECT_GT(whiteIn(menu, onWindow(*title->getComponent<engine::ui::Text>(), kHeight)), 500);

    for (const char* button : {"GarageButton", "PlayButton", "LevelModeButton", "Level1"}) {
        ASSERT_TRUE(clickButton(button)) << button;
    }
    ASSERT_TRUE(stepUntil([] { return in(content::GamePlayScene); }, 120));
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1);

    Autopilot pilot;
    ASSERT_TRUE(stepUntil(
        [] {
            const GameManager* game = GameManager::Instance.get();
            return game && game->TpsStatus == PlayerStatus::CarDriving;
        },
        3000, &pilot));
    stepUntil([] { return false; }, 240, &pilot);
    const FramePixels level = runtime->pixels();
    save(level, "window-level.png");

    // The chase camera looks over the car: its paint lies in the middle third
    // across, below the horizon.
    int paint = 0;
    const Color car = content::palette::kPlayerCars[0];
    for (int y = kHeight / 3; y < kHeight; ++y) {
        for (int x = kWidth / 3; x < 2 * kWidth / 3; ++x) {
            const Color c = colorAt(level, x, y);
            if (c.r > car.r * 0.5f && c.g < 0.2f && c.b < 0.2f) ++paint;
        }
    }
    EXPECT_GT(paint, 5000) << "the player's car in the middle third";
    EXPECT_FALSE(GameControl::manager->getInVehicle->activeSelf()) << "no GET IN while driving";

    const engine::GameObject* timer = engine::findByName("TimeCounter");
    ASSERT_TRUE(timer);
    const PixelRect digits = onWindow(*timer->getComponent<engine::ui::Text>(), kHeight);
    const int dark = countIn(digits, level,
                             [&](int x, int y) { return luminance(colorAt(level, x, y)) < 0.5f; });
    EXPECT_GT(dark, 200) << "the time limit's digits";
    EXPECT_GT(digits.width * digits.height - static_cast<float>(dark), static_cast<float>(dark))
        << "on their backdrop";
    EXPECT_GT(runtime->drawnLastFrame(), 50);
}

// With --autoplay our driver works the menu: the garage's arrows to the
// vehicle, Drive, Levels and the level asked for.
TEST_F(GameScreens, OurDriverWorksTheMenuToTheChosenVehicleAndLevel) {
    PrefsManager::SetPlayerState(1, 1);
    PrefsManager::SetLevelLocking(2);
    HeadlessOptions options;
    options.autoplay = true;
    options.level = 2;
    options.vehicle = 1;
    startSession(options);
    ASSERT_TRUE(stepUntil([] { return in(content::GamePlayScene); }, 1500));
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 2);
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 1);
    EXPECT_TRUE(stepUntil(
        [] {
            const GameManager* game = GameManager::Instance.get();
            return game && game->TpsStatus == PlayerStatus::CarDriving;
        },
        3000));
}

}  // namespace
