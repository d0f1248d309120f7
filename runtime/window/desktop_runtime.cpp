/*
 * Joins the window, input, drawing and sound into the steps of a frame. pollEvents() feeds SDL's
 * events to the device and pointer input, then fits the cameras and writes the touch axes before
 * the game's frame runs. render() draws the scene, the canvases and the immediate-mode GUI on top
 * of each other, and present() shows the result, updates the sound and waits for the next frame's
 * time. The services passed in are held by reference and must outlive the runtime.
 */
#include "runtime/window/desktop_runtime.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <array>
#include <chrono>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/rendering/camera.h"
#include "platform/touch_controls.h"
#include "runtime/services/stand_in_services.h"
#include "runtime/window/audio_mixer.h"
#include "runtime/window/canvas_layout.h"
#include "runtime/window/canvas_painter.h"
#include "runtime/window/desktop_cursor.h"
#include "runtime/window/pointer_input.h"
#include "runtime/window/quad_batch.h"
#include "runtime/window/scene_renderer.h"
#include "runtime/window/text_painter.h"
#include "runtime/window/view_camera.h"
#include "runtime/window/window_gui.h"

namespace engine {
namespace {

// SDL's axes run from -32768 to 32767, so full right is exactly 1 and full left comes out just
// beyond -1.
constexpr float kStickAxisMax = 32767.0f;

double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Mouse coordinates are in screen units; the drawing is in drawable pixels.
Vector2 mouseAt(int x, int y, const DesktopWindow& window) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window.handle(), &w, &h);
    // An 800 wide window with 1600 drawable pixels has a factor of 2, so x 100 becomes 200. A
    // window size of zero falls back to 1 instead of dividing by it.
    const float sx = w > 0 ? static_cast<float>(window.width()) / w : 1.0f;
    const float sy = h > 0 ? static_cast<float>(window.height()) / h : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

}  // namespace

std::unique_ptr<DesktopRuntime> DesktopRuntime::open(const DesktopDef& def,
                                                     StandInServices& services,
                                                     std::string& error) {
    std::unique_ptr<DesktopWindow> window = DesktopWindow::open(def.window, error);
    if (!window) return nullptr;
    std::unique_ptr<DesktopRuntime> runtime(new DesktopRuntime(std::move(window), def, services));
    // The shaders are built in the constructor, so their failure can be seen only after it; the
    // scene's error is reported first when both fail.
    if (!runtime->scene_->valid() || !runtime->batch_->valid()) {
        error = "the OpenGL shaders do not build: " +
                (runtime->scene_->valid() ? runtime->batch_->error() : runtime->scene_->error());
        return nullptr;
    }
    return runtime;
}

// The window comes first because the renderers after it need its OpenGL context. The GUI and the
// cursor are each made before the install object that refers to them.
DesktopRuntime::DesktopRuntime(std::unique_ptr<DesktopWindow> window, const DesktopDef& def,
                               StandInServices& services)
    : window_(std::move(window)),
      services_(services),
      scene_(std::make_unique<SceneRenderer>()),
      batch_(std::make_unique<QuadBatch>()),
      text_(std::make_unique<TextPainter>(def.fontFolder)),
      pointer_(std::make_unique<PointerInput>(services.pointer)),
      devices_(std::make_unique<DeviceInput>(services.input, def.shortcuts)),
      gui_(std::make_unique<WindowGui>()),
      guiInstall_(std::make_unique<ServiceInstall<Gui>>(*gui_)),
      cursor_(std::make_unique<DesktopCursor>()),
      cursorInstall_(std::make_unique<ServiceInstall<Cursor>>(*cursor_)),
      paced_(def.window.vsync) {
    // Sound is optional: without a device audio_ stays null, and present() checks for that.
    if (def.sound) {
        std::string why;
        audio_ = AudioMixer::open(def.soundFolder, why);
        if (!audio_) log::warning("sound: no sound device (" + why + "); playing on without sound");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    updateScreen();
    fpsSince_ = seconds();
}

DesktopRuntime::~DesktopRuntime() {
    if (textInput_) SDL_StopTextInput();
    // The pads are closed while the controller subsystem is still running.
    for (void* pad : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopRuntime::updateScreen() {
    services_.screen.setSize(window_->width(), window_->height());
    pointer_->setWindowSize(window_->width(), window_->height());
    services_.screen.setRefreshRate(window_->refreshRate());
}

void DesktopRuntime::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreen();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys and buttons let go while another window has the focus are not reported
                // here, so everything held is dropped now; otherwise the car could go on driving
                // by itself.
                devices_->releaseAll();
                pointer_->cancel();
                services_.application.pause();
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) services_.application.resume();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            // Repeats of a held key stop here, so the devices see one press; Backspace alone acts
            // on them, to go on erasing.
            if (event.key.repeat) {
                if (down && event.key.keysym.sym == SDLK_BACKSPACE) pointer_->erase();
                break;
            }
            // While a field has the focus, keys belong to it and do not reach the driving
            // controls; the characters themselves arrive as SDL_TEXTINPUT.
            if (pointer_->focusedField()) {
                if (down && event.key.keysym.sym == SDLK_BACKSPACE) pointer_->erase();
                if (down && (event.key.keysym.sym == SDLK_RETURN ||
                             event.key.keysym.sym == SDLK_KP_ENTER)) {
                    pointer_->confirm();
                }
                break;
            }
            devices_->key(event.key.keysym.sym, down);
            break;
        }
        case SDL_TEXTINPUT:
            pointer_->type(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const Vector2 at = mouseAt(event.button.x, event.button.y, *window_);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                pointer_->down(at);
            } else {
                pointer_->up(at);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            pointer_->move(mouseAt(event.motion.x, event.motion.y, *window_));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL also sends this event for pads already connected at the start, so those are
            // opened here too.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                pads_.push_back(pad);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            devices_->padButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            devices_->padAxis(event.caxis.axis,
                              static_cast<float>(event.caxis.value) / kStickAxisMax);
            break;
        default:
            break;
    }
}

bool DesktopRuntime::pollEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        // The loop goes on after a quit, so events still in the queue are handled before the
        // caller learns of it.
        if (event.type == SDL_QUIT) open = false;
        handle(event);
    }
    // Checked after the events, since they can move the focus. SDL is told only when the state
    // changes.
    const bool typing = pointer_->focusedField() != nullptr;
    if (typing != textInput_) {
        if (typing) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
        textInput_ = typing;
    }
    // The frame about to run culls for the window's shape.
    fitScreenCameras(window_->width(), window_->height());
    // Comes after the queue is empty, so the axes reflect all input that arrived for this frame.
    writeAxes();
    if (services_.screen.sleepTimeout() == Screen::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    return open && !services_.application.quitRequested();
}

// The walking joystick sums the keys, the pad and a drag on the left half;
// the camera swipe is the right stick when it is pushed, else the drag. Each
// axis is written when the window's own input changes it, so a value set by
// someone else (our driver) stands until then.
void DesktopRuntime::writeAxes() {
    const Vector2 swipe = pointer_->update();
    const Vector2 walk = devices_->joystick() + pointer_->joystick();
    const Vector2 stick = devices_->look();
    // The two are not added: a stick at exactly zero on both axes leaves the camera to the swipe,
    // and otherwise the swipe is discarded.
    const Vector2 look = stick == Vector2{} ? swipe : stick;
    // Keys and a drag can add up past the range, as 0.6 + 0.7 = 1.3, which is written as 1.
    const std::array<float, 4> axes{std::clamp(walk.x, -1.0f, 1.0f),
                                    std::clamp(walk.y, -1.0f, 1.0f), look.x, look.y};
    constexpr std::array<std::string_view, 4> kNames{
        TouchControls::kHorizontal, TouchControls::kVertical, TouchControls::kCameraX,
        TouchControls::kCameraY};
    for (std::size_t i = 0; i < axes.size(); ++i) {
        // Compares with the window's last written value, not with the service's current one; that
        // is what lets a value from elsewhere stand.
        if (axes[i] == written_[i]) continue;
        services_.touch.setAxis(kNames[i], axes[i]);
        written_[i] = axes[i];
    }
}

void DesktopRuntime::render() {
    const auto start = std::chrono::steady_clock::now();
    const int width = window_->width();
    const int height = window_->height();
    scene_->draw(viewCamera(), width, height);

    const std::vector<PlacedWidget> widgets = layOutCanvases(width, height);
    batch_->begin(width, height);
    // The caret shows for 30 frames and hides for 30, half a second each at 60 frames a second.
    const bool caret = (frames_ / 30) % 2 == 0;
    paintWidgets(widgets, pointer_->look(caret), *batch_, *text_);
    // The immediate-mode GUI of the frame that just ran lies over the canvases.
    gui_->paint(Time::frameCount(), *batch_, *text_, scene_->pictures());
    batch_->end();
    text_->endFrame();
    ++frames_;
    // Measures the time spent issuing the drawing; OpenGL may still be working on it, which
    // finishDrawing() waits for.
    renderMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void DesktopRuntime::finishDrawing() {
    glFinish();
}

FramePixels DesktopRuntime::pixels() const {
    return readFramePixels(window_->width(), window_->height());
}

int DesktopRuntime::drawnLastFrame() const {
    return scene_->drawnLastFrame();
}

// Sleeps until a planned time that moves on by one period per frame, so small delays even out. At
// 60 Hz the period is 16.7 ms: a frame planned for 10.000 s that gets here at 10.005 waits until
// 10.0167.
void DesktopRuntime::pace() {
    const double period = 1.0 / std::max(window_->refreshRate(), 1.0);
    const double now = seconds();
    // On the first call, or more than a period late, the plan restarts from now; otherwise a long
    // stall would be followed by a burst of frames without any wait.
    if (nextFrameAt_ <= 0 || now > nextFrameAt_ + period) nextFrameAt_ = now;
    nextFrameAt_ += period;
    const double wait = nextFrameAt_ - seconds();
    // SDL_Delay takes whole milliseconds, so 11.7 becomes 11. The lost fraction does not add up,
    // because the plan keeps the exact period.
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

void DesktopRuntime::present() {
    window_->present();
    if (audio_) audio_->sync();
    // Presenting under a virtual display does not wait for a refresh by itself.
    if (paced_) pace();
    ++fpsFrames_;
    const double now = seconds();
    if (now - fpsSince_ >= 1.0) {
        // Divides by the time really passed, which may exceed a second: 90 frames in 1.5 s show as
        // 60.
        const double fps = fpsFrames_ / (now - fpsSince_);
        window_->setTitle("drive-game - " + std::to_string(static_cast<int>(std::lround(fps))) +
                          " fps");
        fpsSince_ = now;
        fpsFrames_ = 0;
    }
}

}  // namespace engine
