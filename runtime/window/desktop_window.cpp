#include "runtime/window/desktop_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {
namespace {

constexpr double kDefaultRefreshRate = 60.0;

std::string sdlError(const char* what) {
    return std::string(what) + " (" + SDL_GetError() + ")";
}

void requestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Only the displays there are: SDL would otherwise fall back to drawing off
// screen, where nobody sees the game, and a display library asked for a
// display that is not there writes its own complaints. SDL_VIDEODRIVER still
// picks any driver.
std::string displayDrivers() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return {};
    std::string drivers;
    if (SDL_getenv("DISPLAY")) drivers += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    return drivers + "KMSDRM";
}

// A display server still closing an earlier connection now and then refuses
// the next one for a moment (seen with Xvfb): a few tries, a little apart.
bool startVideo() {
    constexpr int kTries = 4;
    constexpr Uint32 kApartMilliseconds = 25;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
        SDL_Delay(kApartMilliseconds);
    }
    return false;
}

// Adaptive vsync first (a late frame is shown at once instead of waiting a
// whole refresh), then plain vsync.
bool enableVsync() {
    return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowDef& def, std::string& error) {
    // Touches arrive as finger events of their own; mouse events made up from
    // them would press every button twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const std::string drivers = displayDrivers();
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (!startVideo()) {
        error =
            SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER")
                ? sdlError("no display to open a window on")
                : "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    requestCoreContext();
    SDL_Window* window = SDL_CreateWindow(
        def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width, def.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = sdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context || epoxy_gl_version() < 33) {
        error = context ? "the display offers no OpenGL 3.3 core context"
                        : sdlError("no OpenGL 3.3 core context");
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    const bool vsync = def.vsync && enableVsync();
    if (!def.vsync) SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, context, vsync));
}

DesktopWindow::DesktopWindow(SDL_Window* window, void* context, bool vsync)
    : window_(window), context_(context), vsync_(vsync) {}

DesktopWindow::~DesktopWindow() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int DesktopWindow::width() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int DesktopWindow::height() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

double DesktopWindow::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return kDefaultRefreshRate;
    }
    return mode.refresh_rate;
}

void DesktopWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void DesktopWindow::resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

void DesktopWindow::present() {
    SDL_GL_SwapWindow(window_);
}

std::uint32_t DesktopWindow::id() const {
    return SDL_GetWindowID(window_);
}

}  // namespace engine
