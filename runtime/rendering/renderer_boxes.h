#pragma once

#include <cstdint>
#include <vector>

#include "runtime/rendering/view_volume.h"

namespace engine {

// Every running renderer with its world box, gathered once for a whole render
// pass: each camera of the frame, and each camera a hook renders within it,
// culls the same list, so a renderer's transform chain is walked once a frame
// rather than once per camera. Renderers are culled where they stood when the
// pass began.
struct RendererBox {
    std::uint64_t id;
    std::uint32_t layerBit;
    OrientedBox box;
};

void gatherRendererBoxes(std::vector<RendererBox>& out);

// While alive, renders use `boxes` instead of gathering their own.
class RenderPassBoxes {
  public:
    explicit RenderPassBoxes(const std::vector<RendererBox>& boxes);
    ~RenderPassBoxes();
    RenderPassBoxes(const RenderPassBoxes&) = delete;
    RenderPassBoxes& operator=(const RenderPassBoxes&) = delete;

    // The pass's boxes, or null outside a pass.
    static const std::vector<RendererBox>* current();

  private:
    const std::vector<RendererBox>* previous_;
};

}  // namespace engine
