#include "platform/engine/objects.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/renderer.h"
#include "window/window_fixture.h"

namespace {

using testing_support::colorAt;

class SceneDrawing : public testing_support::WindowTest {
  protected:
    engine::GameObject& boxAt(engine::Vector3 at, engine::Color color) {
        engine::GameObject& box = engine::createObject("Box");
        box.transform().setPosition(at);
        box.addComponent<engine::Renderer>().setVisual(
            {.shape = engine::Shape::Box, .size = {1, 1, 1}, .color = color, .mesh = {}});
        return box;
    }
    void camera() {
        engine::createObject("Eye").addComponent<engine::Camera>();
    }
};

TEST_F(SceneDrawing, ABoxInFrontShowsInItsColour) {
    camera();
    boxAt({0, 0, 5}, engine::Color::red());
    const engine::FramePixels frame = drawFrame();
    const engine::Color centre = colorAt(frame, kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 0.3f);
    EXPECT_LT(centre.g, 0.2f);
}

}  // namespace

