#pragma once

#include <cstdint>

namespace engine {

// PCG32 (XSH-RR variant): a 64-bit LCG whose state is scrambled into 32-bit outputs by a
// xorshift and a state-dependent rotation. Integer-only, so it is identical on every platform.
class Pcg32 {
  public:
    // Same seeding as the generator's published reference, so its test vectors apply.
    constexpr Pcg32(std::uint64_t initState, std::uint64_t stream) : inc_((stream << 1u) | 1u) {
        next();
        state_ += initState;
        next();
    }

    constexpr std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * kMultiplier + inc_;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
    }

  private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
    std::uint64_t state_ = 0;
    std::uint64_t inc_;
};

}  // namespace engine
