#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ads/Fw_AdsCall.h"

namespace testing_support {

// A scriptable ad facade for tests: every call is written to `calls` (banner
// shows of the medium banner with their anchor, "showBigBannerAD:4"); the
// check operations answer what the test set; rewarded shows keep their
// callback while `rewardFills` holds, and grantReward() then delivers it, as the
// network's reward report would on the main thread.
class FakeAds : public Fennwick_Mediation::Fw_AdsCall {
  public:
    std::vector<std::string> calls;
    bool smallFirstBannerReady = false;
    bool smallSecondBannerReady = false;
    bool interstitialReady = false;
    bool rewardVideoReady = false;
    bool rewardIntReady = false;
    bool bigBannerReady = false;
    bool rewardFills = true;

    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    bool hasPendingReward() const { return static_cast<bool>(pendingReward_); }
    // The callback of the last filled rewarded show, handed over once.
    Fennwick_Mediation::RewardUserDelegate takeReward() {
        auto reward = std::move(pendingReward_);
        pendingReward_ = nullptr;
        return reward;
    }
    // Delivers the reward of the last filled rewarded show, once.
    void grantReward() {
        if (auto reward = takeReward()) reward();
    }

    bool checkSmallFirstBannerAD() override {
        return answer("checkSmallFirstBannerAD", smallFirstBannerReady);
    }
    void loadBanner1() override { note("loadBanner1"); }
    void showBanner1() override { note("showBanner1"); }
    void hideBanner1() override { note("hideBanner1"); }
    bool checkSmallSecondBannedAD() override {
        return answer("checkSmallSecondBannedAD", smallSecondBannerReady);
    }
    void loadBanner2() override { note("loadBanner2"); }
    void showBanner2() override { note("showBanner2"); }
    void hideBanner2() override { note("hideBanner2"); }
    bool checkInterstitialAD() override { return answer("checkInterstitialAD", interstitialReady); }
    void showInterstitialAD() override { note("showInterstitialAD"); }
    void loadInterstitialAD() override { note("loadInterstitialAD"); }
    bool checkRewardAD() override { return answer("checkRewardAD", rewardVideoReady); }
    void loadRewardVideoAD() override { note("loadRewardVideoAD"); }
    void showRewardVideo(Fennwick_Mediation::RewardUserDelegate reward) override {
        rewardedShow("showRewardVideo", std::move(reward));
    }
    bool checkRewardIntAD() override { return answer("checkRewardIntAD", rewardIntReady); }
    void loadRewardInt() override { note("loadRewardInt"); }
    void showRewardInt(Fennwick_Mediation::RewardUserDelegate reward) override {
        rewardedShow("showRewardInt", std::move(reward));
    }
    bool checkBigBannerAD() override { return answer("checkBigBannerAD", bigBannerReady); }
    void loadBigBannerAD() override { note("loadBigBannerAD"); }
    void showBigBannerAD(Fennwick_Mediation::BannerAnchor anchor) override {
        note("showBigBannerAD:" + std::to_string(static_cast<int>(anchor)));
    }
    void hideBigBanner() override { note("hideBigBanner"); }

  private:
    void note(std::string call) { calls.push_back(std::move(call)); }
    bool answer(const char* call, bool value) {
        note(call);
        return value;
    }
    void rewardedShow(const char* call, Fennwick_Mediation::RewardUserDelegate reward) {
        note(call);
        if (rewardFills) pendingReward_ = std::move(reward);
    }

    Fennwick_Mediation::RewardUserDelegate pendingReward_;
};

}  // namespace testing_support
