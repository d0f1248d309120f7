/*
 * Draws what a camera sees with OpenGL: solid surfaces first, then see-through ones and particles,
 * all lit by one directional light and fading into haze. draw indexes the scene, picks the visible
 * renderers, brings the render-texture pictures they show up to date in their own framebuffers,
 * and then draws the window. Pictures and window go through the same two steps: collect fills
 * opaque_ and blended_, and drawPass draws them. Those lists are shared, so one pass must be
 * finished before the next is collected. The index holds plain pointers to scene objects and is
 * good only for the draw that built it.
 */
#include "runtime/window/scene_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/light.h"
#include "platform/rendering/particle_system.h"
#include "platform/rendering/render_texture.h"
#include "platform/rendering/sky.h"
#include "platform/rendering/skybox.h"

namespace engine {
namespace {

// The inverse transpose keeps normals at right angles to their surface when the model is scaled
// unevenly, as a box flattened to a thin slab is.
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

// A surface showing a render texture's picture shows it where the render saw
// the surface's point: a planar reflection seen through its own view.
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
uniform bool hasPicture;
uniform mat4 pictureClip;
uniform sampler2D picture;
out vec4 fragment;
void main() {
    vec3 n = normalize(worldNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 lit = color.rgb * (ambient + lightColor * diffuse) + emission;
    if (hasPicture) {
        vec4 seen = pictureClip * vec4(worldPosition, 1.0);
        lit = texture(picture, seen.xy / seen.w * 0.5 + 0.5).rgb * color.rgb + emission;
    }
    float distance = length(worldPosition - eye);
    float clearAir = exp(-pow(distance * hazeDensity, 2.0));
    fragment = vec4(mix(haze, lit, clearAir), color.a);
}
)";

constexpr const char* kEmissionKeyword = "_EMISSION";
// The share of a surface's own colour is exp(-(distance * density)^2): at 100 units exp(-0.1225),
// about 88%, and at 286 units about 37%.
constexpr float kHazeDensity = 0.0035f;
constexpr std::size_t kMaxSpritesPerSystem = 48;
constexpr Color kSmoke{0.85f, 0.85f, 0.85f, 0.5f};

// The scale is on the right, so it applies along the object's own axes, before its rotation and
// position.
Matrix4x4 scaled(const Matrix4x4& m, Vector3 s) {
    return m * Matrix4x4::trs({}, Quaternion::identity(), s);
}

// The sky a camera clears to: its own skybox, else the scene's, else its
// background colour.
Color skyOf(const Camera& camera) {
    const auto* own = camera.getComponent<Skybox>();
    // A skybox that is disabled or has no material falls through to the scene's sky.
    if (own && own->isActiveAndEnabled() && own->material) return own->material->color();
    const std::shared_ptr<Material> sky = Sky::skybox();
    return sky ? sky->color() : camera.backgroundColor();
}

// A camera that keeps what was drawn before it starts from its sky: nothing
// else is drawn before it here.
Color clearColor(const Camera* camera) {
    if (!camera) return Color::black();
    return camera->clearMode() == ClearMode::SolidColor ? camera->backgroundColor()
                                                        : skyOf(*camera);
}

Color surfaceColor(const Renderer& renderer) {
    const std::shared_ptr<Material> material = renderer.sharedMaterial();
    const Color tint = renderer.visual().color;
    return material ? material->color() * tint : tint;
}

Color emissionOf(const Renderer& renderer, Color surface) {
    const std::shared_ptr<Material> material = renderer.sharedMaterial();
    if (!material || !material->isKeywordEnabled(kEmissionKeyword)) return Color::clear();
    // Added on top of the lighting in the shader, so the surface glows in its own colour even
    // where no light reaches it.
    return surface * 1.2f;
}

// Null when no camera has the id, as when it was destroyed since its render; clearColor then gives
// black.
const Camera* cameraById(std::uint64_t id) {
    for (const Camera* camera : findObjectsOfType<Camera>()) {
        if (camera->instanceId() == id) return camera;
    }
    return nullptr;
}

// A number in [0, 1) that depends only on the seed.
float hashUnit(std::uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x7feb352du;
    seed ^= seed >> 15;
    seed *= 0x846ca68bu;
    seed ^= seed >> 16;
    // Only 24 bits are kept because a float holds them exactly: the largest result is 0xFFFFFF /
    // 0x1000000, just under 1. All 32 bits could round up to 1.
    return static_cast<float>(seed & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

const Light* sun() {
    // Takes the first match; with several directional lights the others have no effect.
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
    // The locations stay unset when the program failed; draw stops before using them in that case.
    if (!lit_.valid()) return;
    // Filled by position, so this order must match the order of the fields in uniforms_.
    uniforms_ = {lit_.uniform("model"),      lit_.uniform("viewProjection"),
                 lit_.uniform("color"),      lit_.uniform("emission"),
                 lit_.uniform("toLight"),    lit_.uniform("lightColor"),
                 lit_.uniform("ambient"),    lit_.uniform("eye"),
                 lit_.uniform("haze"),       lit_.uniform("hazeDensity"),
                 lit_.uniform("hasPicture"), lit_.uniform("pictureClip")};
}

void SceneRenderer::indexRenderers() {
    byId_.clear();
    for (const Renderer* renderer : findObjectsOfType<Renderer>()) {
        byId_.emplace(renderer->instanceId(), renderer);
    }
    // Render textures are the ones cameras draw into, disabled cameras (a
    // mirror's, rendered by hand) included.
    renderTextures_.clear();
    for (const Camera* camera : findObjectsOfType<Camera>()) {
        const std::shared_ptr<RenderTexture>& texture = camera->targetTexture();
        // Textures without a last render are left out here, which is why collect and drawPicture
        // can dereference lastRender() without checking it. The search keeps a texture that
        // several cameras share from being listed twice.
        if (texture && texture->isCreated() && texture->lastRender() &&
            std::find(renderTextures_.begin(), renderTextures_.end(), texture) ==
                renderTextures_.end()) {
            renderTextures_.push_back(texture);
        }
    }
}

// The first render texture among the renderer's materials' slots, or null.
std::shared_ptr<const RenderTexture> SceneRenderer::renderTextureOn(
    const Renderer& renderer) const {
    if (renderTextures_.empty()) return nullptr;
    for (const std::shared_ptr<Material>& material : renderer.sharedMaterials()) {
        if (!material) continue;
        std::shared_ptr<const RenderTexture> found;
        material->forEachTexture([&](const std::string&, const std::shared_ptr<const Texture>& t) {
            for (const std::shared_ptr<const RenderTexture>& render : renderTextures_) {
                // The callback can't stop the walk over the slots, so !found keeps the first
                // match. Textures are compared by address, and one that no camera draws into
                // matches nothing.
                if (!found && t && static_cast<const Texture*>(render.get()) == t.get()) {
                    found = render;
                }
            }
        });
        if (found) return found;
    }
    return nullptr;
}

// Renderers destroyed since the render are passed over.
void SceneRenderer::listRenderers(const RenderRecord& record,
                                  std::vector<const Renderer*>& out) const {
    out.clear();
    for (const std::uint64_t id : record.renderers) {
        const auto found = byId_.find(id);
        // Tests the renderer as it is now: one disabled since the render is left out too.
        if (found != byId_.end() && found->second->isActiveAndEnabled()) {
            out.push_back(found->second);
        }
    }
}

void SceneRenderer::cullFor(const Camera& camera, std::vector<const Renderer*>& out) const {
    out.clear();
    for (const auto& [id, renderer] : byId_) {
        if (camera.sees(*renderer)) out.push_back(renderer);
    }
    // Sorting by id makes the result independent of the order in which the map is walked.
    std::sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) {
        return a->instanceId() < b->instanceId();
    });
}

// Appends to opaque_ and blended_ without clearing them; the caller does that. drawingInto_ must
// already be set when the pass draws a picture.
void SceneRenderer::collect(const Pass& pass) {
    for (const Renderer* renderer : *pass.renderers) {
        const Color color = surfaceColor(*renderer);
        if (color.a <= 0.0f) continue;
        const Matrix4x4 model =
            scaled(renderer->transform().localToWorldMatrix(), renderer->visual().size);
        // Measured at the object's origin, so large see-through surfaces that overlap are ordered
        // by their origins and not by their nearest points.
        const float depth = pass.worldToCamera.multiplyPoint3x4(renderer->transform().position()).z;
        Item item{renderer->visual().shape, model, color, emissionOf(*renderer, color), depth, 0,
                  Matrix4x4::identity()};
        const std::shared_ptr<const RenderTexture> texture = renderTextureOn(*renderer);
        // A picture is never drawn into itself.
        if (texture && texture.get() != drawingInto_) {
            // May be 0 when the picture hasn't been drawn yet; drawItem then falls back to the
            // plain colour.
            item.picture = pictures_.pictureOf(*texture);
            const RenderRecord& seen = *texture->lastRender();
            item.pictureClip = seen.projection * seen.worldToCamera;
        }
        (color.a < 1.0f ? blended_ : opaque_).push_back(item);
    }
}

// Each live particle is a puff rising from the emitter and fading out over its
// lifetime; the puffs' places are made up from their index, so the same count
// at the same time always looks the same.
void SceneRenderer::collectParticles(const Camera& camera, const Matrix4x4& view) {
    // The quads take the camera's rotation, so they face the screen from wherever it looks.
    const Quaternion facing = camera.transform().rotation();
    const float now = static_cast<float>(Time::time());
    for (const ParticleSystem* system : findObjectsOfType<ParticleSystem>()) {
        if (!system->isActiveAndEnabled() || system->particleCount() == 0) continue;
        const Renderer* look = system->getComponent<Renderer>();
        const Color base = look ? surfaceColor(*look) : kSmoke;
        // The floor keeps the division by lifetime below from dividing by zero.
        const float lifetime = std::max(system->settings().startLifetime, 0.1f);
        const Vector3 origin = system->transform().position();
        const std::size_t count = std::min(system->particleCount(), kMaxSpritesPerSystem);
        for (std::size_t i = 0; i < count; ++i) {
            // Each puff uses three seeds in a row, 1 to 3 for the first and 4 to 6 for the second,
            // so no two puffs share one.
            const auto seed = static_cast<std::uint32_t>(i * 3 + 1);
            // Wraps round from 1 to 0, so a puff starts over when its life ends; the hash spreads
            // the starts. With now = 5, lifetime 2 and a hash of 0.25, 2.75 wraps to 0.75.
            const float age = std::fmod(now / lifetime + hashUnit(seed), 1.0f);
            const Vector3 drift{hashUnit(seed + 1) - 0.5f, age * 1.2f, hashUnit(seed + 2) - 0.5f};
            // The spread widens with age: halfway through, a puff is 0.6 * 0.9 = 0.54 units up,
            // and near the end about 1.2 * 1.4 = 1.68.
            const Vector3 at = origin + drift * (0.4f + age);
            const float size = 0.3f + 0.7f * age;
            Color color = base;
            // Reaches 0 as age nears 1, which hides the jump back to the emitter.
            color.a *= 1.0f - age;
            const Matrix4x4 model = Matrix4x4::trs(at, facing, {size, size, size});
            blended_.push_back({Shape::Quad, model, color, color * 0.6f,
                                view.multiplyPoint3x4(at).z, 0, Matrix4x4::identity()});
        }
    }
}

void SceneRenderer::setLight() const {
    const Light* light = sun();
    const Vector3 direction =
        light ? light->transform().forward() : Vector3{0.35f, -0.85f, 0.4f}.normalized();
    const Color color = light ? light->color() * light->intensity() : Color{0.9f, 0.88f, 0.8f};
    // The light shines along its forward axis, while the shader wants the direction from the
    // surface to the light.
    const Vector3 toLight = -direction;
    glUniform3f(uniforms_.toLight, toLight.x, toLight.y, toLight.z);
    setColor(uniforms_.lightColor, color);
    setColor(uniforms_.ambient, Color{0.38f, 0.40f, 0.45f});
}

void SceneRenderer::drawItem(const Item& item) const {
    // GL_FALSE means the matrix is read column by column, as it is stored.
    glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, item.model.m);
    glUniform4f(uniforms_.color, item.color.r, item.color.g, item.color.b, item.color.a);
    setColor(uniforms_.emission, item.emission);
    // Set for each item because uniforms keep their value between draws. With it off the shader
    // ignores whatever picture and matrix an earlier item left.
    glUniform1i(uniforms_.hasPicture, item.picture != 0);
    if (item.picture != 0) {
        glUniformMatrix4fv(uniforms_.pictureClip, 1, GL_FALSE, item.pictureClip.m);
        glBindTexture(GL_TEXTURE_2D, item.picture);
    }
    // The shader turns the normal round on back faces, so both sides of such a shape are lit
    // properly.
    if (isTwoSided(item.shape)) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    meshes_.draw(item.shape);
}

// Draws into whichever framebuffer and viewport the caller has set.
void SceneRenderer::drawPass(const Pass& pass) {
    glClearColor(pass.clear.r, pass.clear.g, pass.clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    lit_.use();
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, pass.worldToClip.m);
    glUniform3f(uniforms_.eye, pass.eye.x, pass.eye.y, pass.eye.z);
    // The haze has the background's colour, so distant surfaces melt into the sky.
    setColor(uniforms_.haze, pass.clear);
    glUniform1f(uniforms_.hazeDensity, kHazeDensity);
    setLight();
    // The sampler is never set and so keeps its default, unit 0; drawItem binds its picture on
    // this unit.
    glActiveTexture(GL_TEXTURE0);

    // Faces whose first edges turn clockwise on screen face the camera: the
    // world is left-handed and the projection keeps its axes. A mirrored view
    // turns every winding round, and its render says so.
    glFrontFace(pass.invertedCulling ? GL_CCW : GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Depth testing sorts these out, so their order doesn't matter.
    for (const Item& item : opaque_) drawItem(item);

    // Blending mixes with what is already there, so the farthest go first.
    std::sort(blended_.begin(), blended_.end(),
              [](const Item& a, const Item& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still hidden by solid ones but write no depth, so one can't cut out
    // another drawn after it.
    glDepthMask(GL_FALSE);
    // Shadows and decals lie a few centimetres above what they cover.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull these faces slightly nearer in depth, so they win against a surface
    // lying almost at the same place.
    glPolygonOffset(-1.0f, -1.0f);
    for (const Item& item : blended_) drawItem(item);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // glClear leaves depth alone while the mask is off, so without this the next pass would start
    // with old depth values.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Back to OpenGL's default winding.
    glFrontFace(GL_CCW);
}

// A render texture's picture from its latest render, drawn again only when it
// was rendered since (a limited camera renders a few times a second).
void SceneRenderer::drawPicture(const std::shared_ptr<const RenderTexture>& texture) {
    // The order matters: beginDrawing switches the framebuffer and counts the picture as drawn, so
    // it runs only when a drawing is due.
    if (!pictures_.needsDrawing(*texture) || !pictures_.beginDrawing(texture)) return;
    const RenderRecord& seen = *texture->lastRender();
    // Uses mirrored_ because shown_ still holds the window's list, needed once the pictures are
    // done.
    listRenderers(seen, mirrored_);
    // The view is the one recorded at the render, while the surfaces are drawn with their present
    // places and colours.
    const Pass pass{seen.worldToCamera,   seen.projection * seen.worldToCamera, seen.eye,
                    seen.invertedCulling, clearColor(cameraById(seen.camera)),  &mirrored_};
    opaque_.clear();
    blended_.clear();
    drawingInto_ = texture.get();
    // Only collect reads drawingInto_, so it is reset right after. Particles aren't collected for
    // pictures.
    collect(pass);
    drawingInto_ = nullptr;
    drawPass(pass);
}

// The pictures on what the screen shows; a picture shown inside another one
// is the one it had before.
void SceneRenderer::drawPictures(const std::vector<const Renderer*>& shown) {
    // Drops pictures of dead or released textures first, before entries for new ones are added.
    pictures_.sweep();
    std::vector<std::shared_ptr<const RenderTexture>> textures;
    for (const Renderer* renderer : shown) {
        std::shared_ptr<const RenderTexture> texture = renderTextureOn(*renderer);
        if (texture && std::find(textures.begin(), textures.end(), texture) == textures.end()) {
            textures.push_back(std::move(texture));
        }
    }
    for (const std::shared_ptr<const RenderTexture>& texture : textures) drawPicture(texture);
}

void SceneRenderer::draw(const Camera* camera, int width, int height) {
    drawn_ = 0;
    glViewport(0, 0, width, height);
    // With no camera or a shader that failed to build, the window is only cleared and drawn_ stays
    // 0.
    if (!camera || !valid()) {
        const Color none = clearColor(camera);
        glClearColor(none.r, none.g, none.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // Everything below looks objects up in this index, so it comes first.
    indexRenderers();
    // What the camera's render of this frame kept; a camera that has not
    // rendered in this frame yet (made during it) is culled here.
    const RenderRecord& latest = camera->lastRender();
    // Both tests are needed: the record must be this camera's own and from this very frame, or its
    // list of renderers may be out of date.
    const bool rendered =
        latest.camera == camera->instanceId() && latest.frame == Time::frameCount();
    if (rendered) {
        listRenderers(latest, shown_);
    } else {
        cullFor(*camera, shown_);
    }
    drawPictures(shown_);
    // Drawing a picture leaves its framebuffer and smaller viewport set; without this the window's
    // pass would land in the last picture.
    RenderTargets::endDrawing(width, height);

    const Matrix4x4 view = camera->worldToCameraMatrix();
    // The matrices are the camera's present ones even when the renderers come from the record;
    // only the winding is taken from it.
    const Pass pass{view,
                    camera->projectionMatrix() * view,
                    camera->transform().position(),
                    rendered ? latest.invertedCulling : Graphics::invertCulling(),
                    clearColor(camera),
                    &shown_};
    // The lists may still hold the items of the last picture.
    opaque_.clear();
    blended_.clear();
    collect(pass);
    collectParticles(*camera, view);
    drawPass(pass);
    // Counts the window's pass alone, each particle puff as one item.
    drawn_ = static_cast<int>(opaque_.size() + blended_.size());
}

}  // namespace engine
