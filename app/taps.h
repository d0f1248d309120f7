#pragma once

namespace engine {
class GameObject;
}

// What a finger does on the HUD, for the session's scripted players.

// The object is up: active in the hierarchy.
bool running(const engine::GameObject* object);
// Taps the button on the object; a hidden button does nothing.
void tap(const engine::GameObject& button);
// Taps the named button under a panel.
void tap(const engine::GameObject& panel, const char* name);
