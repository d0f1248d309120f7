#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Puts the gameplay HUD on screen: a canvas on its root, and for each of its
// parts a place (anchored, so it fits any window shape) and a look: panels
// get a backdrop and a title, buttons a face and a label, texts a size and a
// colour, bars their fill. Parts the table does not name keep their defaults.
void layOutHud(engine::GameObject& hud);

// The same for the drift display's gauge and texts.
void layOutDriftDisplay(engine::GameObject& display);

}  // namespace content
