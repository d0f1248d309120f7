/*
 * Lists the running cameras, sorts them, gathers the renderer boxes once and lets each camera cull
 * against that shared list.
 */
#include "runtime/rendering/render_pass.h"

#include <algorithm>
#include <vector>

#include "platform/engine/object.h"
#include "platform/rendering/camera.h"
#include "runtime/rendering/renderer_boxes.h"

namespace engine {

void renderAllCameras() {
    // Held as Ref and tested again before use, since an earlier camera's hooks may change what is
    // still waiting here.
    std::vector<Ref<Camera>> cameras;
    cameras.reserve(4);
    for (Camera* camera : Camera::allCameras()) cameras.emplace_back(camera);
    // The sort is stable, so cameras equal in group and depth keep the order allCameras gave.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) {
                         const bool aToTexture = a->targetTexture() != nullptr;
                         const bool bToTexture = b->targetTexture() != nullptr;
                         if (aToTexture != bToTexture) return aToTexture;
                         return a->depth() < b->depth();
                     });
    if (cameras.empty()) return;
    // Static, to reuse its storage from one frame to the next.
    static std::vector<RendererBox> boxes;
    gatherRendererBoxes(boxes);
    const RenderPassBoxes pass(boxes);
    // A camera switched off by an earlier camera's hooks no longer renders.
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->isActiveAndEnabled()) camera->render();
    }
}

}  // namespace engine
