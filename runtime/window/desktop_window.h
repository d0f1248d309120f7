#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowDef {
    std::string title = "drive-game";
    // The window's size in screen coordinates; it can be resized afterwards.
    int width = 1280;
    int height = 720;
    // Wait for the display's refresh when presenting a frame.
    bool vsync = true;
};

// The desktop window with its OpenGL 3.3 core context (functions through
// libepoxy). One at a time: it owns SDL's video subsystem while it lives.
class DesktopWindow {
  public:
    // Opens the window and makes its context current; null when there is no
    // display or no OpenGL 3.3 context can be had, with the reason in `error`.
    static std::unique_ptr<DesktopWindow> open(const WindowDef& def, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // The drawable size in pixels (what the game sees as its screen).
    int width() const;
    int height() const;
    // The display's refresh rate in hertz (60 when the display does not say).
    double refreshRate() const;
    // Whether presenting waits for the display (vsync could be had).
    bool vsync() const { return vsync_; }

    void setTitle(const std::string& title);
    void resize(int width, int height);
    // Shows the frame drawn since the last present.
    void present();

    SDL_Window* handle() const { return window_; }
    std::uint32_t id() const;

  private:
    DesktopWindow(SDL_Window* window, void* context, bool vsync);

    SDL_Window* window_;
    void* context_;
    bool vsync_;
};

}  // namespace engine
