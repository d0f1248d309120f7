/*
 * Keeps a global quality level and pixel light count, each limited when set. The two are
 * independent: changing the level leaves the light count alone.
 */
#include "platform/rendering/quality.h"

#include <algorithm>

namespace engine {
namespace {

struct QualityState {
    int level = 0;
    int pixelLights = 4;
};

QualityState& state() {
    static QualityState current;
    return current;
}

}  // namespace

const std::vector<std::string>& Quality::levelNames() {
    static const std::vector<std::string> names{"High", "Medium", "Low"};
    return names;
}

int Quality::level() {
    return state().level;
}

void Quality::setLevel(int level) {
    // With three names, -1 becomes 0 and 7 becomes 2.
    state().level = std::clamp(level, 0, static_cast<int>(levelNames().size()) - 1);
}

int Quality::pixelLightCount() {
    return state().pixelLights;
}

void Quality::setPixelLightCount(int count) {
    state().pixelLights = std::max(0, count);
}

}  // namespace engine
