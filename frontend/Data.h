#pragma once

#include <cstdint>

// The reward dispatcher's state: the reward code of the rewarded ad in flight.
// A screen sets it before asking for a rewarded ad; only one ad may be in flight
// at a time, so a later code overwrites an earlier one.
class Data {
  public:
    static inline std::int32_t AdType = 0;
};
