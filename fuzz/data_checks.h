#pragma once

#include <cmath>

#include "content/game_content.h"
#include "fuzz/fuzz_target.h"

// What a data file the loader accepted must hold: finite numbers and bounded
// counts, whatever the text was.
inline void expectFinite(float value) {
    if (!std::isfinite(value)) brokenPromise();
}

inline void expectFinite(const engine::Vector3& point) {
    expectFinite(point.x);
    expectFinite(point.y);
    expectFinite(point.z);
}

inline void expectSound(const content::Pose& pose) {
    expectFinite(pose.position);
    expectFinite(pose.yaw);
}
