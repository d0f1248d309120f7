#include "content/scene_builders.h"
#include "content/title_card.h"
#include "platform/engine/objects.h"
#include "platform/video.h"
#include "state/Introtomanu.h"

namespace content {

void buildIntroScene() {
    engine::GameObject& screen = engine::createObject("IntroScreen");
    auto& video = screen.addComponent<engine::VideoPlayer>();
    // Longer than the intro screen stays up: the screen cuts it off at 5 s.
    video.setClip({"studio_intro", 7.5f});
    screen.addComponent<Introtomanu>().Intro = video;
    // What the screen shows while the intro plays (a video player has no picture of its own yet).
    buildTitleCard("Studio", "presents");
}

}  // namespace content
