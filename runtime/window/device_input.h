#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/input.h"
#include "platform/math/vector2.h"

namespace engine {

class InputStandIn;
class DrivingButton;
class GameObject;

// A key or pad button that works an on-screen control of the game, found by
// its object's name or a path of names ("Fail/RestartButton"): a tap clicks the first running
// button among `controls` (so a hidden one is passed over, as a finger could not reach it), a hold
// presses the first running driving button among them while held.
struct Shortcut {
    enum class Action { Tap, Hold };
    Action action = Action::Tap;
    // Key names as SDL spells them ("F", "Escape", "Space").
    std::vector<std::string> keys;
    // Game controller buttons as SDL spells them ("a", "start", "x").
    std::vector<std::string> padButtons;
    std::vector<std::string> controls;
};

// An object by name, or by a path of names ("Pause/HomeButton": a direct
// child of the first active object called "Pause"); null when there is none.
GameObject* findControl(const std::string& path);

// The keyboard and game controllers. Keys the game listens to (W A S D, the
// arrows, Space, Escape, Return) reach it through the input service; a pad
// plays the same keys (D-pad and left stick: the arrows, right trigger: Up,
// left trigger: Down). The walking joystick follows WASD, the arrows and the
// left stick; the camera swipe the right stick. Shortcuts work the on-screen
// controls.
class DeviceInput {
  public:
    DeviceInput(InputStandIn& keys, std::vector<Shortcut> shortcuts);

    // SDL key codes and controller buttons (SDL_GameControllerButton values).
    void key(std::int32_t sdlKey, bool down);
    void padButton(int button, bool down);
    // SDL_GameControllerAxis values, value in -1..1.
    void padAxis(int axis, float value);
    // Lets go of every key and control, as when the window loses focus.
    void releaseAll();

    Vector2 joystick() const;
    Vector2 look() const { return {rightStick_[0], rightStick_[1]}; }

  private:
    enum Source : std::uint8_t { Keyboard = 1, PadButtons = 2, PadSticks = 4 };
    void hold(KeyCode key, Source source, bool down);
    void shortcut(const Shortcut& entry, bool down);
    bool held(KeyCode key) const { return holders_[static_cast<std::size_t>(key)] != 0; }

    InputStandIn& keys_;
    std::vector<Shortcut> shortcuts_;
    std::array<std::uint8_t, kKeyCodeCount> holders_{};
    std::vector<std::pair<const Shortcut*, Ref<DrivingButton>>> holding_;
    float leftStick_[2] = {0.0f, 0.0f};
    float rightStick_[2] = {0.0f, 0.0f};
};

}  // namespace engine
