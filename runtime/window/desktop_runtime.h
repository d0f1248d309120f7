#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "platform/gui.h"
#include "platform/services.h"
#include "runtime/window/desktop_window.h"
#include "runtime/window/device_input.h"
#include "runtime/window/screenshot.h"

union SDL_Event;

namespace engine {

class StandInServices;
class AudioMixer;
class SceneRenderer;
class QuadBatch;
class TextPainter;
class PointerInput;
class WindowGui;
class DesktopCursor;

struct DesktopDef {
    WindowDef window;
    // The DejaVu fonts' folder (fonts-dejavu-core).
    std::string fontFolder = "/usr/share/fonts/truetype/dejavu";
    // Sound files by clip name; clips without one get a generated sound.
    std::string soundFolder;
    bool sound = true;
    std::vector<Shortcut> shortcuts;
};

// The game in a desktop window: SDL's events become the player's input (keys,
// pad, the mouse as the game's pointer, the touch axes, focus as the
// application's pause, the window's size as the screen's), each frame is drawn
// (the scene through its camera, the canvases, the immediate-mode GUI) and
// shown at the display's pace, and the audio sources play. It drives the
// stand-in services the game already reads, and installs its own GUI and
// mouse cursor while it lives.
class DesktopRuntime {
  public:
    // Null when the window or its OpenGL context cannot be made, with the
    // reason in `error`. No sound device or no font: one line, and on without.
    static std::unique_ptr<DesktopRuntime> open(const DesktopDef& def, StandInServices& services,
                                                std::string& error);
    ~DesktopRuntime();
    DesktopRuntime(const DesktopRuntime&) = delete;
    DesktopRuntime& operator=(const DesktopRuntime&) = delete;

    // Handles what happened since the last frame; false once the player closed
    // the window or the game asked to quit.
    bool pollEvents();
    // Draws the frame the engine just ran, into the back buffer.
    void render();
    // Waits until the frame render() asked for is drawn (OpenGL works behind
    // the calls), for timing it.
    void finishDrawing();
    // The frame drawn by render(), as it will be shown.
    FramePixels pixels() const;
    // Shows the frame, keeps the audio in step, and waits out the rest of the
    // display's refresh when presenting does not wait by itself.
    void present();

    DesktopWindow& window() { return *window_; }
    // Milliseconds the last render() took on the CPU side.
    double lastRenderMilliseconds() const { return renderMilliseconds_; }
    // Shapes and sprites the last render() drew.
    int drawnLastFrame() const;
    AudioMixer* audio() { return audio_.get(); }

  private:
    DesktopRuntime(std::unique_ptr<DesktopWindow> window, const DesktopDef& def,
                   StandInServices& services);
    void handle(const SDL_Event& event);
    void updateScreen();
    void writeAxes();
    void pace();

    std::unique_ptr<DesktopWindow> window_;
    StandInServices& services_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<PointerInput> pointer_;
    std::unique_ptr<DeviceInput> devices_;
    std::unique_ptr<WindowGui> gui_;
    std::unique_ptr<ServiceInstall<Gui>> guiInstall_;
    std::unique_ptr<DesktopCursor> cursor_;
    std::unique_ptr<ServiceInstall<Cursor>> cursorInstall_;
    std::unique_ptr<AudioMixer> audio_;
    std::vector<void*> pads_;
    bool paced_ = true;
    bool textInput_ = false;
    // The touch axes as the window last wrote them: Horizontal, Vertical, Camera X, Camera Y.
    std::array<float, 4> written_{};
    double renderMilliseconds_ = 0;
    double nextFrameAt_ = 0;
    double fpsSince_ = 0;
    int fpsFrames_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
