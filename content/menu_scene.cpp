#include "content/scene_builders.h"
#include "platform/engine/objects.h"

namespace content {

// The menu's screens join this scene with the front end; for now it is the
// place the boot hands over to.
void buildMenuScene() {
    engine::createObject("MenuCanvas");
}

}  // namespace content
