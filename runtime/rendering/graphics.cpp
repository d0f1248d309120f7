/*
 * Keeps one global culling flag, initially false, which Camera::render copies into its record.
 */
#include "platform/rendering/graphics.h"

namespace engine {
namespace {

bool invertedCulling = false;

}  // namespace

bool Graphics::invertCulling() {
    return invertedCulling;
}

void Graphics::setInvertCulling(bool invert) {
    invertedCulling = invert;
}

}  // namespace engine
