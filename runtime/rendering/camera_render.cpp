/*
 * Renders one camera: its own object's listeners are told, the matrices are taken, renderers are
 * culled into lastRender_, listeners on visible objects are told, and the finished record goes to
 * the target texture before the last hook. The order matters, because the first hook may still
 * move the camera, and the visible objects' hooks may change the culling flag that the record
 * stores. A hook may render another camera, so the current camera and the box list are nested and
 * restored.
 */
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/render_listener.h"
#include "platform/rendering/renderer.h"
#include "runtime/rendering/renderer_boxes.h"
#include "runtime/rendering/view_volume.h"

namespace engine {
namespace {

// The camera whose render is innermost, or null while none renders.
Camera* currentCamera = nullptr;

// A listener that is not also a Behaviour does not run, as it has no enabled state to ask.
bool runs(const RenderListener& listener) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&listener);
    return behaviour && behaviour->isActiveAndEnabled();
}

// The hooks of the camera's own object. Indexed, since a hook may add components.
void notifyOwnObject(Camera& camera, void (RenderListener::*hook)(Camera&)) {
    const GameObject& object = camera.gameObject();
    // The size is read again each turn, so a component that a hook appends gets the call in the
    // same pass.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        auto* listener = detail::componentCast<RenderListener>(object.components()[i].get());
        if (listener && runs(*listener)) (listener->*hook)(camera);
    }
}

void fillRecord(const Camera& camera, const Matrix4x4& view, const Matrix4x4& projection,
                RenderRecord& record) {
    // Eye and axes come from the inverted view rather than the transform, so they also fit a
    // custom view matrix.
    const Matrix4x4 cameraToWorld = view.inverse();
    record.frame = Time::frameCount();
    record.camera = camera.instanceId();
    record.worldToCamera = view;
    record.projection = projection;
    record.eye = cameraToWorld.multiplyPoint3x4(Vector3{});
    record.forward = cameraToWorld.multiplyVector(Vector3::forward()).normalized();
    record.up = cameraToWorld.multiplyVector(Vector3::up()).normalized();
    record.cullingMask = camera.cullingMask();
    // cull appends to this list, so it has to start empty; clearing keeps its storage for the next
    // render.
    record.renderers.clear();
}

void cull(const ViewVolume& view, std::uint32_t mask, const std::vector<RendererBox>& boxes,
          std::vector<std::uint64_t>& seen) {
    for (const RendererBox& entry : boxes) {
        if ((entry.layerBit & mask) != 0 && view.contains(entry.box)) seen.push_back(entry.id);
    }
}

// Copied first: a hook may create objects, which renews the lookup's list.
void notifyDrawnObjects(Camera& camera, const ViewVolume& view) {
    const std::vector<RenderListener*> listeners = detail::liveObjectsOfType<RenderListener>();
    for (RenderListener* listener : listeners) {
        if (!runs(*listener)) continue;
        // runs() has already shown that the listener is a Behaviour, so this cast cannot give
        // null.
        const auto* renderer = dynamic_cast<Behaviour*>(listener)->getComponent<Renderer>();
        if (!renderer) continue;
        // This asks the renderer's present state, not the gathered boxes, so an object moved by an
        // earlier hook is judged where it stands now.
        if (view.contains(camera.cullingMask(), *renderer)) {
            listener->onWillRenderObject(camera);
        }
    }
}

}  // namespace

Camera* Camera::current() {
    return currentCamera;
}

void Camera::render() {
    // The flag belongs to one camera: hooks may render others, but rendering this one again would
    // overwrite the lastRender_ still being filled.
    if (rendering_) {
        log::error("Camera '" + name() + "' is already rendering; the inner render is skipped");
        return;
    }
    rendering_ = true;
    Camera* const outer = std::exchange(currentCamera, this);
    notifyOwnObject(*this, &RenderListener::onCameraWillRender);

    // Both matrices are read once, so the record and the culling agree even if a later hook moves
    // the camera.
    const Matrix4x4 view = worldToCameraMatrix();
    const Matrix4x4 projection = projectionMatrix();
    const ViewVolume volume(projection * view);
    fillRecord(*this, view, projection, lastRender_);
    // Outside the frame's pass this render gathers the boxes itself, for
    // itself and for any render its hooks start.
    std::vector<RendererBox> own;
    const std::vector<RendererBox>* boxes = RenderPassBoxes::current();
    // Declared after own, so it is destroyed first and the published pointer does not outlive the
    // list.
    std::optional<RenderPassBoxes> ownPass;
    if (!boxes) {
        gatherRendererBoxes(own);
        boxes = &own;
        ownPass.emplace(own);
    }
    cull(volume, cullingMask_, *boxes, lastRender_.renderers);
    notifyDrawnObjects(*this, volume);

    // The drawing itself: what a window draws, with the state the hooks left.
    lastRender_.invertedCulling = Graphics::invertCulling();
    // The texture stores a copy, since the next render of this camera refills lastRender_.
    if (targetTexture_ && targetTexture_->isCreated()) targetTexture_->keep(lastRender_);

    notifyOwnObject(*this, &RenderListener::onCameraRendered);
    currentCamera = outer;
    rendering_ = false;
}

}  // namespace engine
