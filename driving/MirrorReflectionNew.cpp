/*
 * Renders a mirrored view of the scene into a texture just before a camera draws the surface. Each
 * render makes sure of the texture and of a reflection camera paired with the viewer, copies the
 * viewer's settings, sets the mirrored view and clipped projection, renders by hand and gives the
 * texture to the materials. A static flag shared by all mirrors stops one reflection from starting
 * another. Global render settings changed on the way are put back, and disabling the component
 * drops the texture and cameras, which the next render builds anew.
 */
#include "driving/MirrorReflectionNew.h"

#include <algorithm>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "platform/engine/transform.h"
#include "platform/rendering/flare_layer.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/quality.h"
#include "platform/rendering/renderer.h"
#include "platform/rendering/skybox.h"

namespace {

// Cleared on every way out of a reflection render, early ones included.
struct InsideRendering {
    // A reference, so that the destructor clears the caller's own flag and not a copy.
    bool& flag;
    explicit InsideRendering(bool& set) : flag(set) { flag = true; }
    ~InsideRendering() { flag = false; }
};

}  // namespace

void MirrorReflectionNew::onWillRenderObject(engine::Camera& currentCamera) {
    const auto* surface = getComponent<engine::Renderer>();
    if (!isActiveAndEnabled() || !surface || !surface->isActiveAndEnabled() ||
        !surface->sharedMaterial()) {
        return;
    }
    // Rendering the reflection camera can bring this callback up again for any mirror in its view;
    // without this return the renders would nest.
    if (s_InsideRendering) return;
    if (m_TextureSize <= 0) {
        // The empty optional differs from every int, so the first bad size is reported; after that
        // only a different bad size is.
        if (m_ReportedBadSize != m_TextureSize) {
            engine::log::error("MirrorReflectionNew on '" + name() + "': a texture size of " +
                               std::to_string(m_TextureSize) + " pixels reflects nothing");
            m_ReportedBadSize = m_TextureSize;
        }
        return;
    }
    const InsideRendering guard(s_InsideRendering);
    engine::Camera* reflectionCamera = CreateMirrorObjects(currentCamera);
    if (!reflectionCamera || !m_ReflectionTexture) return;
    // The light count is global, so it is read before being zeroed and restored once the
    // reflection is done.
    const int pixelLights = engine::Quality::pixelLightCount();
    if (m_DisablePixelLights) engine::Quality::setPixelLightCount(0);
    Reflect(currentCamera, *reflectionCamera);
    HandTextureToMaterials();
    if (m_DisablePixelLights) engine::Quality::setPixelLightCount(pixelLights);
}

void MirrorReflectionNew::Reflect(engine::Camera& currentCamera, engine::Camera& reflectionCamera) {
    const engine::Vector3 pos = transform().position();
    const engine::Vector3 normal = transform().up();
    UpdateCameraModes(currentCamera, &reflectionCamera);

    // The plane (n, d) holds the points where n·p + d = 0, so subtracting the offset moves it off
    // the surface along the normal. A floor at height 2 facing up gives (0, 1, 0, -2.07) with the
    // default offset.
    const engine::Vector4 plane = toVector4(normal, -dot(normal, pos) - m_ClipPlaneOffset);
    engine::Matrix4x4 reflection = engine::Matrix4x4::identity();
    CalculateReflectionMatrix(reflection, plane);
    engine::Transform& viewer = currentCamera.transform();
    const engine::Vector3 mirroredEye = reflection.multiplyPoint3x4(viewer.position());
    // World points are reflected first and then seen through the viewer's own view. This has to be
    // set before CameraSpacePlane, which reads the matrix back from the reflection camera.
    reflectionCamera.setWorldToCameraMatrix(currentCamera.worldToCameraMatrix() * reflection);
    // Nothing between the mirrored eye and the surface may be drawn.
    const engine::Vector4 clip = CameraSpacePlane(reflectionCamera, pos, normal, 1.0f);
    reflectionCamera.setProjectionMatrix(currentCamera.calculateObliqueMatrix(clip));
    // Layer 4 is bit value 16; it is masked out even when m_ReflectLayers includes it.
    reflectionCamera.setCullingMask(~(1u << kUnreflectedLayer) & m_ReflectLayers);
    reflectionCamera.setTargetTexture(m_ReflectionTexture);

    // The mirrored view turns every triangle's winding round.
    const bool culling = engine::Graphics::invertCulling();
    engine::Graphics::setInvertCulling(true);
    engine::Transform& eye = reflectionCamera.transform();
    const engine::Vector3 angles = viewer.eulerAngles();
    eye.setPosition(mirroredEye);
    // Pitch is left at zero and only yaw and roll are copied; the mirrored view itself is in the
    // matrix set above.
    eye.setEulerAngles({0.0f, angles.y, angles.z});
    reflectionCamera.render();
    eye.setPosition(viewer.position());
    engine::Graphics::setInvertCulling(culling);
}

// The renderer is used unchecked here: onWillRenderObject has already returned if there is none.
void MirrorReflectionNew::HandTextureToMaterials() const {
    const auto* surface = getComponent<engine::Renderer>();
    for (const auto& material : surface->sharedMaterials()) {
        if (material && material->hasProperty(kReflectionProperty)) {
            material->setTexture(kReflectionProperty, m_ReflectionTexture);
        }
    }
}

engine::Camera* MirrorReflectionNew::CreateMirrorObjects(engine::Camera& currentCamera) {
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) RenewTexture();
    // Pruning comes before the lookup, so a pair with a dead half is never taken for a usable one.
    PruneReflectionCameras();
    if (engine::Camera* kept = reflectionCameraOf(currentCamera)) return kept;

    engine::GameObject& object =
        engine::createObject("Mirror Refl Camera id" + std::to_string(instanceId()) + " for " +
                             std::to_string(currentCamera.instanceId()));
    // Rendered by hand only, never by the frame's render pass.
    auto& camera = object.addComponent<engine::Camera>();
    camera.setEnabled(false);
    // UpdateCameraModes looks for this component when it copies the viewer's sky.
    object.addComponent<engine::Skybox>();
    object.transform().setPosition(transform().position());
    object.transform().setRotation(transform().rotation());
    object.addComponent<engine::FlareLayer>();
    m_ReflectionCameras.push_back({currentCamera, camera});
    return &camera;
}

void MirrorReflectionNew::RenewTexture() {
    if (m_ReflectionTexture) m_ReflectionTexture->release();
    m_ReflectionTexture =
        engine::RenderTexture::create({.name = "__MirrorReflection" + std::to_string(instanceId()),
                                       .width = m_TextureSize,
                                       .height = m_TextureSize,
                                       .depthBits = 16,
                                       .powerOfTwo = true,
                                       .savedWithScene = false});
    // Remembered so that a later change of m_TextureSize, and nothing else while the texture
    // exists, triggers a renewal.
    m_OldReflectionTextureSize = m_TextureSize;
}

// A viewing camera destroyed since takes its reflection camera with it.
void MirrorReflectionNew::PruneReflectionCameras() {
    std::erase_if(m_ReflectionCameras, [](const ReflectionCamera& entry) {
        // Both halves must be alive. If only the reflection camera is gone, the entry is dropped
        // and CreateMirrorObjects makes a new one for that viewer.
        if (entry.viewer && entry.reflection) return false;
        if (engine::Camera* orphan = entry.reflection.get()) engine::destroy(orphan->gameObject());
        return true;
    });
}

engine::Camera* MirrorReflectionNew::reflectionCameraOf(const engine::Camera& viewer) const {
    for (const ReflectionCamera& entry : m_ReflectionCameras) {
        if (entry.viewer.get() == &viewer) return entry.reflection.get();
    }
    return nullptr;
}

// Runs on every reflection render, so changes to the viewer's field of view, clip distances or
// background carry over to a camera created long before.
void MirrorReflectionNew::UpdateCameraModes(const engine::Camera& src, engine::Camera* dest) {
    if (!dest) return;
    dest->setClearMode(src.clearMode());
    dest->setBackgroundColor(src.backgroundColor());
    if (src.clearMode() == engine::ClearMode::Skybox) {
        const auto* sky = src.getComponent<engine::Skybox>();
        auto* mirroredSky = dest->getComponent<engine::Skybox>();
        if (mirroredSky) {
            const bool ownSky = sky && sky->material;
            // A viewer without a sky of its own disables the copy, so a material left from an
            // earlier render is not used.
            mirroredSky->setEnabled(ownSky);
            if (ownSky) mirroredSky->material = sky->material;
        }
    }
    dest->setFarClipPlane(src.farClipPlane());
    dest->setNearClipPlane(src.nearClipPlane());
    dest->setOrthographic(src.orthographic());
    dest->setFieldOfView(src.fieldOfView());
    dest->setAspect(src.aspect());
    dest->setOrthographicSize(src.orthographicSize());
}

// Gives the surface's plane in the camera's space as (normal, -point·normal). The normal goes
// through multiplyVector, which leaves out the translation a point needs. A point at (0, 0, -3)
// with normal (0, 0, 1) gives (0, 0, 1, 3); sideSign -1 would turn the plane to face the other
// way.
engine::Vector4 MirrorReflectionNew::CameraSpacePlane(const engine::Camera& cam,
                                                      engine::Vector3 pos, engine::Vector3 normal,
                                                      float sideSign) const {
    const engine::Vector3 offsetPos = pos + normal * m_ClipPlaneOffset;
    const engine::Matrix4x4 m = cam.worldToCameraMatrix();
    const engine::Vector3 cpos = m.multiplyPoint3x4(offsetPos);
    const engine::Vector3 cnormal = m.multiplyVector(normal).normalized() * sideSign;
    return toVector4(cnormal, -dot(cpos, cnormal));
}

void MirrorReflectionNew::CalculateReflectionMatrix(engine::Matrix4x4& reflectionMat,
                                                    engine::Vector4 plane) {
    const float a = plane.x;
    const float b = plane.y;
    const float c = plane.z;
    const float d = plane.w;
    reflectionMat(0, 0) = 1.0f - 2.0f * a * a;
    reflectionMat(0, 1) = -2.0f * a * b;
    reflectionMat(0, 2) = -2.0f * a * c;
    reflectionMat(0, 3) = -2.0f * a * d;
    reflectionMat(1, 0) = -2.0f * b * a;
    reflectionMat(1, 1) = 1.0f - 2.0f * b * b;
    reflectionMat(1, 2) = -2.0f * b * c;
    reflectionMat(1, 3) = -2.0f * b * d;
    reflectionMat(2, 0) = -2.0f * c * a;
    reflectionMat(2, 1) = -2.0f * c * b;
    reflectionMat(2, 2) = 1.0f - 2.0f * c * c;
    reflectionMat(2, 3) = -2.0f * c * d;
    reflectionMat(3, 0) = 0.0f;
    reflectionMat(3, 1) = 0.0f;
    reflectionMat(3, 2) = 0.0f;
    reflectionMat(3, 3) = 1.0f;
}

// The null texture makes the next render create a fresh one. The cameras live on objects made by
// this component, so the whole objects are destroyed before the list is cleared.
void MirrorReflectionNew::onDisable() {
    if (m_ReflectionTexture) m_ReflectionTexture->release();
    m_ReflectionTexture = nullptr;
    m_OldReflectionTextureSize = 0;
    for (const ReflectionCamera& entry : m_ReflectionCameras) {
        if (engine::Camera* camera = entry.reflection.get()) engine::destroy(camera->gameObject());
    }
    m_ReflectionCameras.clear();
}
