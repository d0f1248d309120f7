// The 3D pass: shapes in their colours under the light, emission, see-through
// shadows and the sky, through the camera the window shows.
#include <memory>

#include "platform/engine/objects.h"
#include "platform/rendering/camera.h"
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
    SceneDrawing() { engine::createObject("Eye").addComponent<engine::Camera>(); }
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
    EXPECT_NEAR(centre().r, engine::kDefaultSky.r, 0.02f);
}

TEST_F(SceneDrawing, ASeeThroughShadowDarkensWhatLiesBehindIt) {
    shapeAt({0, 0, 6}, Color::white(), Shape::Box, {4, 4, 1});
    const float lit = centre().g;
    shapeAt({0, 0, 5}, {0, 0, 0, 0.5f}, Shape::Quad, {2, 2, 1});
    const float shaded = centre().g;
    EXPECT_LT(shaded, lit * 0.7f);
    EXPECT_GT(shaded, 0.05f);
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
