#include "runtime/window/scene_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/light.h"
#include "platform/rendering/particle_system.h"
#include "platform/rendering/sky.h"
#include "runtime/window/camera_projection.h"

namespace engine {
namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec3 worldPosition;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = transpose(inverse(mat3(model))) * normal;
    gl_Position = viewProjection * world;
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
in vec3 worldPosition;
uniform vec4 color;
uniform vec3 emission;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform vec3 eye;
uniform vec3 haze;
uniform float hazeDensity;
out vec4 fragment;
void main() {
    vec3 n = normalize(worldNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 lit = color.rgb * (ambient + lightColor * diffuse) + emission;
    float distance = length(worldPosition - eye);
    float clearAir = exp(-pow(distance * hazeDensity, 2.0));
    fragment = vec4(mix(haze, lit, clearAir), color.a);
}
)";

constexpr const char* kEmissionKeyword = "_EMISSION";
constexpr float kHazeDensity = 0.0035f;
constexpr std::size_t kMaxSpritesPerSystem = 48;
constexpr Color kSmoke{0.85f, 0.85f, 0.85f, 0.5f};

Matrix4x4 scaled(const Matrix4x4& m, Vector3 s) {
    return m * Matrix4x4::trs({}, Quaternion::identity(), s);
}

Color skyColor() {
    const std::shared_ptr<Material> sky = Sky::skybox();
    return sky ? sky->color() : kDefaultSky;
}

Color surfaceColor(const Renderer& renderer) {
    const std::shared_ptr<Material> material = renderer.sharedMaterial();
    const Color tint = renderer.visual().color;
    return material ? material->color() * tint : tint;
}

Color emissionOf(const Renderer& renderer, Color surface) {
    const std::shared_ptr<Material> material = renderer.sharedMaterial();
    if (!material || !material->isKeywordEnabled(kEmissionKeyword)) return Color::clear();
    return surface * 1.2f;
}

// A number in [0, 1) that depends only on the seed.
float hashUnit(std::uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x7feb352du;
    seed ^= seed >> 15;
    seed *= 0x846ca68bu;
    seed ^= seed >> 16;
    return static_cast<float>(seed & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

const Light* sun() {
    for (const Light* light : findObjectsOfType<Light>()) {
        if (light->isActiveAndEnabled() && light->type() == LightType::Directional) return light;
    }
    return nullptr;
}

void setColor(int location, Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}

}  // namespace

SceneRenderer::SceneRenderer() : lit_(kVertexShader, kFragmentShader) {
    if (!lit_.valid()) return;
    uniforms_ = {lit_.uniform("model"),   lit_.uniform("viewProjection"),
                 lit_.uniform("color"),   lit_.uniform("emission"),
                 lit_.uniform("toLight"), lit_.uniform("lightColor"),
                 lit_.uniform("ambient"), lit_.uniform("eye"),
                 lit_.uniform("haze"),    lit_.uniform("hazeDensity")};
}

void SceneRenderer::collect(const Camera& camera, const Matrix4x4& view) {
    for (const Renderer* renderer : findObjectsOfType<Renderer>()) {
        if (!camera.sees(*renderer)) continue;
        const Color color = surfaceColor(*renderer);
        if (color.a <= 0.0f) continue;
        const Matrix4x4 model =
            scaled(renderer->transform().localToWorldMatrix(), renderer->visual().size);
        const float depth = view.multiplyPoint3x4(renderer->transform().position()).z;
        Item item{renderer->visual().shape, model, color, emissionOf(*renderer, color), depth};
        (color.a < 1.0f ? blended_ : opaque_).push_back(item);
    }
}

// Each live particle is a puff rising from the emitter and fading out over its
// lifetime; the puffs' places are made up from their index, so the same count
// at the same time always looks the same.
void SceneRenderer::collectParticles(const Camera& camera, const Matrix4x4& view) {
    const Quaternion facing = camera.transform().rotation();
    const float now = static_cast<float>(Time::time());
    for (const ParticleSystem* system : findObjectsOfType<ParticleSystem>()) {
        if (!system->isActiveAndEnabled() || system->particleCount() == 0) continue;
        const Renderer* look = system->getComponent<Renderer>();
        const Color base = look ? surfaceColor(*look) : kSmoke;
        const float lifetime = std::max(system->settings().startLifetime, 0.1f);
        const Vector3 origin = system->transform().position();
        const std::size_t count = std::min(system->particleCount(), kMaxSpritesPerSystem);
        for (std::size_t i = 0; i < count; ++i) {
            const auto seed = static_cast<std::uint32_t>(i * 3 + 1);
            const float age = std::fmod(now / lifetime + hashUnit(seed), 1.0f);
            const Vector3 drift{hashUnit(seed + 1) - 0.5f, age * 1.2f, hashUnit(seed + 2) - 0.5f};
            const Vector3 at = origin + drift * (0.4f + age);
            const float size = 0.3f + 0.7f * age;
            Color color = base;
            color.a *= 1.0f - age;
            const Matrix4x4 model = Matrix4x4::trs(at, facing, {size, size, size});
            blended_.push_back(
                {Shape::Quad, model, color, color * 0.6f, view.multiplyPoint3x4(at).z});
        }
    }
}

void SceneRenderer::setLight() const {
    const Light* light = sun();
    const Vector3 direction =
        light ? light->transform().forward() : Vector3{0.35f, -0.85f, 0.4f}.normalized();
    const Color color = light ? light->color() * light->intensity() : Color{0.9f, 0.88f, 0.8f};
    const Vector3 toLight = -direction;
    glUniform3f(uniforms_.toLight, toLight.x, toLight.y, toLight.z);
    setColor(uniforms_.lightColor, color);
    setColor(uniforms_.ambient, Color{0.38f, 0.40f, 0.45f});
}

void SceneRenderer::drawItem(const Item& item) const {
    glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, item.model.m);
    glUniform4f(uniforms_.color, item.color.r, item.color.g, item.color.b, item.color.a);
    setColor(uniforms_.emission, item.emission);
    if (isTwoSided(item.shape)) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    meshes_.draw(item.shape);
}

void SceneRenderer::draw(const Camera* camera, int width, int height) {
    const Color sky = skyColor();
    glViewport(0, 0, width, height);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawn_ = 0;
    if (!camera || !valid()) return;

    const Matrix4x4 view = camera->worldToCameraMatrix();
    opaque_.clear();
    blended_.clear();
    collect(*camera, view);
    collectParticles(*camera, view);
    const Matrix4x4 viewProjection = cameraProjection(*camera) * view;
    const Vector3 eye = camera->transform().position();

    lit_.use();
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, viewProjection.m);
    glUniform3f(uniforms_.eye, eye.x, eye.y, eye.z);
    setColor(uniforms_.haze, sky);
    glUniform1f(uniforms_.hazeDensity, kHazeDensity);
    setLight();

    // Faces whose first edges turn clockwise on screen face the camera: the
    // world is left-handed and the projection keeps its axes.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const Item& item : opaque_) drawItem(item);

    std::sort(blended_.begin(), blended_.end(),
              [](const Item& a, const Item& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Shadows and decals lie a few centimetres above what they cover.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    for (const Item& item : blended_) drawItem(item);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    drawn_ = static_cast<int>(opaque_.size() + blended_.size());
}

}  // namespace engine
