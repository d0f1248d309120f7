/*
 * Turns raw keyboard and controller events into the key presses, joystick values and on-screen
 * control presses the game reads. key(), padButton() and padAxis() pass game keys to hold(), which
 * merges their sources so the input service hears the first press and the last release. Key and
 * button names are also matched against the shortcuts, which work controls found by findControl().
 * joystick() reads the state those events leave behind, and releaseAll() clears it.
 */
#include "runtime/window/device_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/ui/button.h"
#include "platform/vehicle/driving_controls.h"
#include "runtime/input/input_stand_in.h"

namespace engine {
namespace {

// How far a stick or trigger goes before it counts as a key.
constexpr float kStickKey = 0.4f;
constexpr float kTriggerKey = 0.3f;
// Smaller than kStickKey, so a light push moves the walking joystick before it counts as a key:
// 0.2 walks at a fifth of full deflection and presses nothing.
constexpr float kDeadZone = 0.15f;

constexpr std::pair<SDL_Keycode, KeyCode> kGameKeys[]{
    {SDLK_w, KeyCode::W},
    {SDLK_a, KeyCode::A},
    {SDLK_s, KeyCode::S},
    {SDLK_d, KeyCode::D},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
};

constexpr std::pair<int, KeyCode> kPadKeys[]{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UpArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::DownArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LeftArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::RightArrow},
};

template <class From, std::size_t N>
std::optional<KeyCode> lookUp(const std::pair<From, KeyCode> (&table)[N], From key) {
    for (const auto& [from, to] : table) {
        if (from == key) return to;
    }
    return std::nullopt;
}

bool named(const std::vector<std::string>& names, const char* name) {
    return name && std::find(names.begin(), names.end(), name) != names.end();
}

// The order of the names is the priority: a missing object, one without a T, or one not active and
// enabled is passed over for the next name.
template <class T>
T* firstRunning(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        GameObject* object = findControl(name);
        T* control = object ? object->getComponent<T>() : nullptr;
        if (control && control->isActiveAndEnabled()) return control;
    }
    return nullptr;
}

float deadZoned(float value) {
    return std::fabs(value) < kDeadZone ? 0.0f : value;
}

}  // namespace

GameObject* findControl(const std::string& path) {
    const std::size_t slash = path.find('/');
    GameObject* at = findByName(path.substr(0, slash));
    // For "Pause/HomeButton" the slash is at 5, so this takes the text from 6 to the end, and next
    // becomes npos, which stops the loop. A path without a slash skips the loop; a missing child
    // makes `at` null and ends it.
    for (std::size_t from = slash; at && from != std::string::npos;) {
        const std::size_t next = path.find('/', from + 1);
        Transform* child = at->transform().find(path.substr(from + 1, next - from - 1));
        at = child ? &child->gameObject() : nullptr;
        from = next;
    }
    return at;
}

DeviceInput::DeviceInput(InputStandIn& keys, std::vector<Shortcut> shortcuts)
    : keys_(keys), shortcuts_(std::move(shortcuts)) {}

void DeviceInput::hold(KeyCode key, Source source, bool down) {
    std::uint8_t& holders = holders_[static_cast<std::size_t>(key)];
    const bool before = holders != 0;
    // Each source owns one bit, so letting go on one device does not release a key another still
    // holds: Up held by the keyboard (1) and the trigger (4) is 5, and releasing the keyboard
    // leaves 4, still down.
    holders = down ? (holders | source) : (holders & ~source);
    if (before == (holders != 0)) return;
    if (holders != 0) {
        keys_.press(key);
    } else {
        keys_.release(key);
    }
}

void DeviceInput::shortcut(const Shortcut& entry, bool down) {
    if (entry.action == Shortcut::Action::Tap) {
        if (!down) return;
        if (ui::Button* button = firstRunning<ui::Button>(entry.controls)) button->click();
        return;
    }
    if (down) {
        if (DrivingButton* pedal = firstRunning<DrivingButton>(entry.controls)) {
            pedal->setPressing(true);
            holding_.emplace_back(&entry, Ref<DrivingButton>(pedal));
        }
        return;
    }
    // The release goes to the pedals recorded at the press instead of searching again, since
    // another control may be the first running one by now. A reference that has become null is
    // just dropped.
    std::erase_if(holding_, [&](const auto& held) {
        if (held.first != &entry) return false;
        if (DrivingButton* pedal = held.second.get()) pedal->setPressing(false);
        return true;
    });
}

void DeviceInput::key(std::int32_t sdlKey, bool down) {
    if (const std::optional<KeyCode> game = lookUp(kGameKeys, sdlKey)) hold(*game, Keyboard, down);
    const char* name = SDL_GetKeyName(sdlKey);
    for (const Shortcut& entry : shortcuts_) {
        if (named(entry.keys, name)) shortcut(entry, down);
    }
}

void DeviceInput::padButton(int button, bool down) {
    if (const std::optional<KeyCode> game = lookUp(kPadKeys, button)) hold(*game, PadButtons, down);
    const char* name =
        SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    for (const Shortcut& entry : shortcuts_) {
        if (named(entry.padButtons, name)) shortcut(entry, down);
    }
}

void DeviceInput::padAxis(int axis, float value) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            leftStick_[0] = deadZoned(value);
            hold(KeyCode::LeftArrow, PadSticks, value < -kStickKey);
            hold(KeyCode::RightArrow, PadSticks, value > kStickKey);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL counts a stick pulled down as positive, while up is positive for the joystick,
            // hence the sign change. Unlike the sideways axis, this one presses no arrow keys.
            leftStick_[1] = -deadZoned(value);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            rightStick_[0] = deadZoned(value);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            rightStick_[1] = -deadZoned(value);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            hold(KeyCode::UpArrow, PadSticks, value > kTriggerKey);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            hold(KeyCode::DownArrow, PadSticks, value > kTriggerKey);
            break;
        default:
            break;
    }
}

void DeviceInput::releaseAll() {
    for (int i = 0; i < kKeyCodeCount; ++i) {
        // With no holder left, a key-up that arrives later changes nothing in hold() and sends no
        // second release.
        holders_[static_cast<std::size_t>(i)] = 0;
        keys_.release(static_cast<KeyCode>(i));
    }
    for (auto& [entry, pedal] : holding_) {
        if (pedal) pedal->setPressing(false);
    }
    holding_.clear();
    leftStick_[0] = leftStick_[1] = rightStick_[0] = rightStick_[1] = 0.0f;
}

Vector2 DeviceInput::joystick() const {
    const float x = (held(KeyCode::D) || held(KeyCode::RightArrow) ? 1.0f : 0.0f) -
                    (held(KeyCode::A) || held(KeyCode::LeftArrow) ? 1.0f : 0.0f);
    const float y = (held(KeyCode::W) || held(KeyCode::UpArrow) ? 1.0f : 0.0f) -
                    (held(KeyCode::S) || held(KeyCode::DownArrow) ? 1.0f : 0.0f);
    const bool stick = leftStick_[0] != 0.0f || leftStick_[1] != 0.0f;
    // A stick outside its dead zone replaces the keys rather than adding to them. W and D together
    // give (1, 1), length 1.41, scaled below to about (0.71, 0.71) so diagonals are no faster; a
    // half-pushed stick keeps its length.
    Vector2 out = stick ? Vector2{leftStick_[0], leftStick_[1]} : Vector2{x, y};
    const float length = out.magnitude();
    return length > 1.0f ? out / length : out;
}

}  // namespace engine
