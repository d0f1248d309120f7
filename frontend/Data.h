#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"

// The reward dispatcher. A screen sets the reward code of the rewarded ad it
// asks for in AdType; when the reward is due, RewardedAdWatched grants what the
// code stands for and sends the ad event of its placement. Only one ad may be
// in flight at a time, so a later code overwrites an earlier one; the code is
// read when the reward arrives, never reset.
//
// The component's object lives on across scene loads from its start; the
// dispatcher itself is static and keeps no state.
class Data : public engine::Behaviour {
  public:
    static inline std::int32_t AdType = 0;

    // The analytics network text of the grants.
    static constexpr const char* kNetwork = "Admob";

    // The reward codes, by what they pay for.
    static constexpr std::int32_t kCoins = 0;
    static constexpr std::int32_t kMoreCoins = 2;
    static constexpr std::int32_t kDoubleLevelReward = 3;
    static constexpr std::int32_t kFullTank = 4;
    static constexpr std::int32_t kTestDrive = 5;
    static constexpr std::int32_t kStoreOffer = 6;
    static constexpr std::int32_t kTestCharacter = 7;
    static constexpr std::int32_t kCharacterSwitch = 9;
    static constexpr std::int32_t kNitrousRefill = 10;
    static constexpr std::int32_t kDailyDouble = 14;
    static constexpr std::int32_t kVideoVehicle = 15;
    static constexpr std::int32_t kNoCashCoins = 16;
    // Set by the phone's vehicle delivery, which grants through its own callback.
    static constexpr std::int32_t kDelivery = 25;

    static constexpr int kCoinsGrant = 500;
    static constexpr int kMoreCoinsGrant = 1000;
    static constexpr int kNoCashCoinsGrant = 500;
    // The nitrous charges a refill stores.
    static constexpr int kNitrousCharges = 2;

    // Grants by the current code. A code without a grant, or whose screen is
    // not in the loaded scenes when the reward arrives, grants nothing and
    // sends no event.
    static void RewardedAdWatched();

  protected:
    void onStart() override;
};
