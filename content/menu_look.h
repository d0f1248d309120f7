#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Gives a menu canvas its look, by kind, as the menu data holds places and
// texts but no colours or sizes: backdrops a dim veil (one under another is
// clear, so screens do not darken what they already cover), buttons a face
// (the wide ones in the action colour) with a white label, texts white at a
// size their rectangle holds, the specification bars a track and a gold fill,
// the lock a red badge. What already has a colour (the vehicle icons) keeps it.
void dressMenuCanvas(engine::GameObject& root);

}  // namespace content
