#pragma once

#include <string>

namespace Fennwick_Mediation {

// The identifiers the mediation controller reaches the ad networks with:
// application ids and ad unit ids. Scene data, like every value set on the
// component: the production set and the networks' public test set both come
// from the game's data files.
struct Fennwick_AdUnits {
    std::string admobAppID;
    std::string banner1;
    std::string banner2;
    std::string interstitialID;
    std::string rewardedVideo;
    std::string bigBannerID;
    std::string rewardInterstitial;
    std::string VeltroId;
    std::string Veltro_Interstitial_ID;
    std::string Veltro_RewardedVideo;
};

}  // namespace Fennwick_Mediation
