#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/window/desktop_runtime.h"
#include "runtime/window/screenshot.h"
#include "support/game_test.h"

namespace testing_support {

// A game test with a real window (under Xvfb in CI): the engine on its
// virtual clock, drawn into a window without vsync or sound.
class WindowTest : public GameTest {
  protected:
    explicit WindowTest(int width = 640, int height = 360, std::vector<engine::Shortcut> keys = {})
        : kWidth(width), kHeight(height) {
        engine::DesktopDef def;
        def.window = {
            .title = "drive-game tests", .width = width, .height = height, .vsync = false};
        def.sound = false;
        def.shortcuts = std::move(keys);
        runtime = engine::DesktopRuntime::open(def, services, openError);
    }

    void SetUp() override { ASSERT_TRUE(runtime) << openError; }

    // One frame of game time, then the picture of it.
    engine::FramePixels drawFrame() {
        runtime->pollEvents();
        frames(1);
        runtime->render();
        return runtime->pixels();
    }

    const int kWidth;
    const int kHeight;
    std::string openError;
    std::unique_ptr<engine::DesktopRuntime> runtime;
};

// Pushes a left click (press and release) at a window pixel into SDL's queue.
void clickAt(engine::Vector2 at);
// Pushes one mouse event (SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP with the left
// button, or SDL_MOUSEMOTION) at a window pixel into SDL's queue.
void mouse(std::uint32_t type, engine::Vector2 at);
// Pushes a key press or release into SDL's queue.
void pushKey(std::int32_t sdlKey, bool down);

// The pixel's colour as floats 0..1.
inline engine::Color colorAt(const engine::FramePixels& frame, int x, int y) {
    const std::uint8_t* p = frame.at(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
}

}  // namespace testing_support
