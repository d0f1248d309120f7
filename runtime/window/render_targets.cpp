/*
 * Keeps a framebuffer with a colour texture and a depth buffer for each render texture drawn into.
 * beginDrawing finds or adds the entry, sizes it and notes the render count, which needsDrawing
 * later compares to tell whether the picture is out of date. Entries hold their render texture
 * weakly, so the GL objects of one that is gone stay until sweep or the destructor frees them.
 */
#include "runtime/window/render_targets.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kLargestSide = 2048;

}  // namespace

RenderTargets::~RenderTargets() {
    for (Target& target : targets_) release(target);
}

RenderTargets::Target* RenderTargets::find(const RenderTexture* texture) {
    for (Target& target : targets_) {
        // A new render texture can get the address of a dead one; the expired check keeps it from
        // being matched to the old entry.
        if (target.key == texture && !target.texture.expired()) return &target;
    }
    return nullptr;
}

const RenderTargets::Target* RenderTargets::find(const RenderTexture* texture) const {
    return const_cast<RenderTargets*>(this)->find(texture);
}

unsigned RenderTargets::pictureOf(const Texture& texture) const {
    for (const Target& target : targets_) {
        // drawnRenders stays -1 until beginDrawing first succeeds.
        if (static_cast<const Texture*>(target.key) != &texture || target.drawnRenders < 0)
            continue;
        const std::shared_ptr<const RenderTexture> live = target.texture.lock();
        return live && live->isCreated() ? target.color : 0;
    }
    return 0;
}

bool RenderTargets::needsDrawing(const RenderTexture& texture) const {
    const Target* target = find(&texture);
    return !target || target->drawnRenders != texture.renderCount();
}

void RenderTargets::release(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color) glDeleteTextures(1, &target.color);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    // Zeroed names make a second release do nothing, and tell beginDrawing to allocate again.
    target.framebuffer = target.color = target.depth = 0;
}

// On failure the target is left half made and its framebuffer bound; beginDrawing cleans up both.
bool RenderTargets::allocate(Target& target, int width, int height) {
    release(target);
    target.width = width;
    target.height = height;
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool RenderTargets::beginDrawing(const std::shared_ptr<const RenderTexture>& texture) {
    Target* target = find(texture.get());
    if (!target) {
        // The other fields keep their defaults, so framebuffer 0 forces an allocation below.
        // Adding an entry may move the others, so pointers from find don't outlast it.
        targets_.push_back({texture, texture.get()});
        target = &targets_.back();
    }
    // Each side is limited by itself: 4096 by 512 becomes 2048 by 512.
    const int width = std::clamp(texture->width, 1, kLargestSide);
    const int height = std::clamp(texture->height, 1, kLargestSide);
    if (!target->framebuffer || target->width != width || target->height != height) {
        if (!allocate(*target, width, height)) {
            // drawnRenders isn't updated on this path, so a new entry still counts as needing
            // drawing and is tried again.
            release(*target);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glViewport(0, 0, width, height);
    // Counted before anything is drawn, so after a true result the caller has to draw.
    target->drawnRenders = texture->renderCount();
    return true;
}

void RenderTargets::endDrawing(int windowWidth, int windowHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
}

void RenderTargets::sweep() {
    std::erase_if(targets_, [](Target& target) {
        const std::shared_ptr<const RenderTexture> texture = target.texture.lock();
        if (texture && texture->isCreated()) return false;
        // A Target doesn't free its GL objects when erased, so that happens here first.
        release(target);
        return true;
    });
}

}  // namespace engine
