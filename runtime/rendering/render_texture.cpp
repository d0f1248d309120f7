/*
 * Makes render textures of positive size and keeps in each the records of one frame's renders into
 * it.
 */
#include "platform/rendering/render_texture.h"

#include <string>

#include "platform/engine/log.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::create(Def def) {
    if (def.width <= 0 || def.height <= 0) {
        log::error("RenderTexture '" + def.name + "': a size of " + std::to_string(def.width) +
                   " x " + std::to_string(def.height) + " pixels cannot be made");
        return nullptr;
    }
    return std::shared_ptr<RenderTexture>(new RenderTexture(def));
}

RenderTexture::RenderTexture(const Def& def)
    : Texture{def.name, def.width, def.height},
      depthBits_(def.depthBits),
      powerOfTwo_(def.powerOfTwo),
      savedWithScene_(def.savedWithScene) {}

void RenderTexture::release() {
    created_ = false;
    records_.clear();
    used_ = 0;
}

void RenderTexture::keep(const RenderRecord& record) {
    // A new frame writes over the old entries in place. After three renders in one frame and one
    // in the next, records_ still has three entries but used_ is 1, so only the first is current.
    if (used_ > 0 && records_[0].frame != record.frame) used_ = 0;
    if (used_ < records_.size()) {
        records_[used_] = record;
    } else {
        records_.push_back(record);
    }
    ++used_;
    // Unlike used_, this runs on across frames and release.
    ++renderCount_;
}

}  // namespace engine
