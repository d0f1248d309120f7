#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/render_listener.h"
#include "platform/rendering/render_texture.h"

// Makes a flat surface reflect the scene. Whenever a camera is about to draw
// the surface, the scene is rendered once more from that camera mirrored in
// the surface's plane (the plane through the object's position, normal to its
// up axis) into a square texture, which the surface's materials receive as
// "_ReflectionTex". Each viewing camera gets a reflection camera of its own;
// reflections are never rendered inside reflections, by any mirror.
class MirrorReflectionNew : public engine::Behaviour, public engine::RenderListener {
  public:
    static constexpr const char* kReflectionProperty = "_ReflectionTex";
    // Never shown in a reflection.
    static constexpr int kUnreflectedLayer = 4;

    bool m_DisablePixelLights = true;
    int m_TextureSize = 256;          // pixels, width and height
    float m_ClipPlaneOffset = 0.07f;  // metres off the surface
    std::uint32_t m_ReflectLayers = 0xFFFFFFFFu;
    std::shared_ptr<engine::RenderTexture> m_ReflectionTexture;

    void onWillRenderObject(engine::Camera& currentCamera) override;

    // The reflection camera kept for a viewing camera, or null.
    engine::Camera* reflectionCameraOf(const engine::Camera& viewer) const;
    std::size_t reflectionCameraCount() const { return m_ReflectionCameras.size(); }

    // Rows (1 - 2a², -2ab, -2ac, -2ad), (-2ba, 1 - 2b², -2bc, -2bd),
    // (-2ca, -2cb, 1 - 2c², -2cd), (0, 0, 0, 1) for the plane (a, b, c, d).
    static void CalculateReflectionMatrix(engine::Matrix4x4& reflectionMat, engine::Vector4 plane);

  protected:
    void onDisable() override;

  private:
    struct ReflectionCamera {
        engine::Ref<engine::Camera> viewer;
        engine::Ref<engine::Camera> reflection;
    };

    engine::Camera* CreateMirrorObjects(engine::Camera& currentCamera);
    void RenewTexture();
    void PruneReflectionCameras();
    static void UpdateCameraModes(const engine::Camera& src, engine::Camera* dest);
    engine::Vector4 CameraSpacePlane(const engine::Camera& cam, engine::Vector3 pos,
                                     engine::Vector3 normal, float sideSign) const;
    void Reflect(engine::Camera& currentCamera, engine::Camera& reflectionCamera);
    void HandTextureToMaterials() const;

    std::vector<ReflectionCamera> m_ReflectionCameras;
    int m_OldReflectionTextureSize = 0;
    // The bad size last reported, so a frame loop does not repeat the line.
    std::optional<int> m_ReportedBadSize;
    static inline bool s_InsideRendering = false;
};
