/*
 * Gathers the running renderers' boxes and publishes one list at a time through a global pointer.
 */
#include "runtime/rendering/renderer_boxes.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/rendering/renderer.h"

namespace engine {
namespace {

const std::vector<RendererBox>* passBoxes = nullptr;

}  // namespace

void gatherRendererBoxes(std::vector<RendererBox>& out) {
    out.clear();
    for (const Renderer* renderer : detail::liveObjectsOfType<Renderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        // One bit per layer lets culling test the mask with a single AND: layer 3 gives 8.
        out.push_back({renderer->instanceId(), 1u << renderer->gameObject().layer(),
                       orientedBoxOf(*renderer)});
    }
}

// Only the address is kept, so the vector must outlive the pass; previous_ lets passes nest.
RenderPassBoxes::RenderPassBoxes(const std::vector<RendererBox>& boxes) : previous_(passBoxes) {
    passBoxes = &boxes;
}

RenderPassBoxes::~RenderPassBoxes() {
    passBoxes = previous_;
}

const std::vector<RendererBox>* RenderPassBoxes::current() {
    return passBoxes;
}

}  // namespace engine
