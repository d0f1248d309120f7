#include "gameplay/Utils.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/math/random.h"

std::string Utils::FormatSpaceNumber(int number) {
    // Widened first, so the most negative int has a magnitude too.
    const std::int64_t value = number;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) grouped.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(' ');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

namespace {

float SmoothComponent(float current, float target, float InverseSpeed) {
    const float gap = target - current;
    if (std::fabs(gap) < 0.001f) return current;
    if (InverseSpeed <= 0.0f) return target;
    return current + gap / InverseSpeed;
}

}  // namespace

engine::Vector3 Utils::SmoothVector(engine::Vector3 current, engine::Vector3 target,
                                    float InverseSpeed) {
    return {SmoothComponent(current.x, target.x, InverseSpeed), current.y,
            SmoothComponent(current.z, target.z, InverseSpeed)};
}

float Utils::DistanceFast(engine::Vector3 a, engine::Vector3 b) {
    return std::fabs(a.x - b.x) + std::fabs(a.z - b.z);
}

int Utils::nbRandom(int min, int max) {
    if (max <= min) return min;
    // The generator's upper bound is exclusive; at the top of the int range the
    // last value is given up rather than overflowing.
    return engine::Random::range(min, max == INT_MAX ? max : max + 1);
}

int Utils::nbRandomSens() {
    return engine::Random::range(0, 2) == 0 ? -1 : 1;
}
