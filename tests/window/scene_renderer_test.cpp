// The 3D pass: shapes in their colours under the light, emission, see-through
// shadows and the sky, through the camera the window shows.
#include <memory>

#include "driving/MirrorReflectionNew.h"
#include "platform/cursor.h"
#include "platform/engine/objects.h"
#include "platform/gui.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/material.h"
#include "platform/rendering/particle_system.h"
#include "platform/rendering/renderer.h"
#include "platform/rendering/sky.h"
#include "runtime/window/scene_renderer.h"
#include "window/window_fixture.h"

namespace {

using engine::Color;
using engine::Shape;
using engine::Vector3;
using testing_support::colorAt;

class SceneDrawing : public testing_support::WindowTest {
  protected:
    SceneDrawing() : eye(engine::createObject("Eye").addComponent<engine::Camera>()) {}
    ~SceneDrawing() override { engine::Sky::setSkybox(nullptr); }

    engine::Renderer& shapeAt(Vector3 at, Color color, Shape shape = Shape::Box,
                              Vector3 size = Vector3::one()) {
        engine::GameObject& object = engine::createObject("Shape");
        object.transform().setPosition(at);
        auto& renderer = object.addComponent<engine::Renderer>();
        renderer.setVisual({.shape = shape, .size = size, .color = color, .mesh = {}});
        return renderer;
    }
    Color centre() { return colorAt(drawFrame(), kWidth / 2, kHeight / 2); }

    engine::Camera& eye;
};

TEST_F(SceneDrawing, ShapesInFrontShowInTheirColourAndTheSkyElsewhere) {
    const auto sky = std::make_shared<engine::Material>("Sky");
    sky->setColor({0.1f, 0.2f, 0.9f, 1.0f});
    engine::Sky::setSkybox(sky);
    for (const Shape shape : {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder}) {
        engine::Renderer& red = shapeAt({0, 0, 5}, Color::red(), shape);
        const Color seen = centre();
        EXPECT_GT(seen.r, 0.3f) << static_cast<int>(shape);
        EXPECT_LT(seen.g, 0.15f) << static_cast<int>(shape);
        engine::destroyImmediate(red.gameObject());
    }
    shapeAt({0, 0, -5}, Color::red());  // behind the camera
    const Color empty = centre();
    EXPECT_NEAR(empty.b, 0.9f, 0.02f);
    EXPECT_NEAR(empty.r, 0.1f, 0.02f);
}

TEST_F(SceneDrawing, AnEmissiveMaterialGlowsAndADisabledRendererIsNotDrawn) {
    engine::Renderer& light = shapeAt({0, 0, 5}, Color::white());
    const auto brake = std::make_shared<engine::Material>("Brake");
    brake->setColor({0.4f, 0.0f, 0.0f, 1.0f});
    light.setSharedMaterials({brake});
    const float dark = centre().r;
    brake->enableKeyword("_EMISSION");
    EXPECT_GT(centre().r, dark + 0.2f);
    light.setEnabled(false);
    // Without a sky the camera clears to its background colour.
    EXPECT_NEAR(centre().r, eye.backgroundColor().r, 0.02f);
}

TEST_F(SceneDrawing, ASeeThroughShadowDarkensWhatLiesBehindIt) {
    shapeAt({0, 0, 6}, Color::white(), Shape::Box, {4, 4, 1});
    const float lit = centre().g;
    shapeAt({0, 0, 5}, {0, 0, 0, 0.5f}, Shape::Quad, {2, 2, 1});
    const float shaded = centre().g;
    EXPECT_LT(shaded, lit * 0.7f);
    EXPECT_GT(shaded, 0.05f);
}

// The shop window's way: a mirror facing the camera shows what lies behind
// the camera, from its reflection camera's render drawn into its texture.
TEST_F(SceneDrawing, AMirrorShowsItsReflectionOnItsMaterial) {
    shapeAt({0, 0, -6}, Color::red(), Shape::Box, {6, 6, 1});  // behind the camera
    engine::Renderer& glass = shapeAt({0, 0, 5}, Color::white(), Shape::Plane, {8, 1, 8});
    glass.transform().setRotation(engine::Quaternion::lookRotation(Vector3::up(), Vector3::back()));
    glass.setSharedMaterials({std::make_shared<engine::Material>(
        "Glass", std::vector<std::string>{MirrorReflectionNew::kReflectionProperty})});
    glass.gameObject().addComponent<MirrorReflectionNew>();
    drawFrame();
    const Color seen = centre();
    EXPECT_GT(seen.r, 0.3f);
    EXPECT_LT(seen.g, 0.15f) << "the red box in the mirror, not the white glass";
}

// A view mirrored by its matrix draws with the culling inverted: the box in
// front of the quad hides it. Drawn with front faces culled, the box's far
// faces would lie behind the quad.
TEST_F(SceneDrawing, AViewRenderedWithInvertedCullingDrawsTheFacesTowardIt) {
    shapeAt({0, 0, 5}, Color::red(), Shape::Box, {1, 1, 1});
    shapeAt({0, 0, 5.2f}, Color::white(), Shape::Quad, {4, 4, 1});
    engine::Matrix4x4 mirrorX = engine::Matrix4x4::identity();
    mirrorX(0, 0) = -1.0f;
    eye.setWorldToCameraMatrix(mirrorX * eye.worldToCameraMatrix());
    engine::Graphics::setInvertCulling(true);
    runtime->pollEvents();
    frames(1);
    engine::Graphics::setInvertCulling(false);
    ASSERT_TRUE(eye.lastRender().invertedCulling);
    runtime->render();
    const Color seen = colorAt(runtime->pixels(), kWidth / 2, kHeight / 2);
    EXPECT_GT(seen.r, 0.3f);
    EXPECT_LT(seen.g, 0.15f);
}

// The screen fade: a texture over the whole screen under its tint's alpha,
// drawn by the immediate-mode GUI; and the cursor hides when asked.
TEST_F(SceneDrawing, AGuiTextureFadesTheScreenAndTheCursorHides) {
    struct Fade : engine::Behaviour {
        float alpha = 1.0f;
        void onGui() override {
            engine::gui().drawTexture(
                {0, 0, 640, 360}, std::make_shared<engine::Texture>(engine::Texture{"Fade", 4, 4}),
                {1, 1, 1, alpha});
        }
    };
    shapeAt({0, 0, 5}, Color::white(), Shape::Box, {4, 4, 1});
    const float lit = centre().g;
    auto& fade = engine::createObject("Fade").addComponent<Fade>();
    EXPECT_LT(centre().g, 0.02f);
    fade.alpha = 0.5f;
    EXPECT_NEAR(centre().g, lit * 0.5f, 0.05f);

    engine::cursor().setVisible(false);
    EXPECT_FALSE(engine::cursor().visible());
    engine::cursor().setVisible(true);
    EXPECT_TRUE(engine::cursor().visible());
}

TEST_F(SceneDrawing, ParticlesShowAsSprites) {
    engine::GameObject& smoke = engine::createObject("Smoke");
    smoke.transform().setPosition({0, -0.5f, 4});
    auto& system = smoke.addComponent<engine::ParticleSystem>();
    system.settings().rateOverTime = 200.0f;
    system.play();
    frames(30);
    drawFrame();
    EXPECT_GT(runtime->drawnLastFrame(), 10);
    system.clear();
    system.stop();
    drawFrame();
    EXPECT_EQ(runtime->drawnLastFrame(), 0);
}

}  // namespace
