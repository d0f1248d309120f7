#pragma once

#include <cstdint>

// The reward dispatcher. A screen sets the reward code of the rewarded ad it
// asks for in AdType; when the reward is due, RewardedAdWatched grants what the
// code stands for and sends the ad event of its placement. Only one ad may be in
// flight at a time, so a later code overwrites an earlier one; the code is read
// when the reward arrives.
class Data {
  public:
    static inline std::int32_t AdType = 0;

    // The analytics network text of the grants.
    static constexpr const char* kNetwork = "Admob";
    // The codes of the menu scene's offers.
    static constexpr std::int32_t kTestDrive = 5;
    static constexpr std::int32_t kTestCharacter = 7;
    static constexpr std::int32_t kDailyDouble = 14;
    static constexpr std::int32_t kNoCashCoins = 16;
    static constexpr int kNoCashCoinsGrant = 500;

    // Grants by the current code. A code without a row, or whose screen is not
    // in the loaded scenes when the reward arrives, grants nothing.
    static void RewardedAdWatched();
};
