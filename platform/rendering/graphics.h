#pragma once

namespace engine {

// Render state that applies to whatever is drawn next, by any camera.
struct Graphics {
    // Draw back faces instead of front faces: a mirrored view flips the winding
    // of every triangle, so a reflection render inverts the culling around it.
    static bool invertCulling();
    static void setInvertCulling(bool invert);
};

}  // namespace engine
