#pragma once

#include <string>
#include <vector>

#include "ads/Fennwick_Admob.h"

// The mediation controller of a headless session: the package's start-up runs
// against the simulated services (consent, the network's start-up, remote
// config), while its ad formats never fill. Every facade call is noted for the
// session's timeline and summary.
class OfflineAds : public Fennwick_Mediation::Fennwick_Admob {
  public:
    // Calls since the last take, in order.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }
    // Loads and shows asked for in the whole session.
    int requests() const { return requests_; }

    bool checkSmallFirstBannerAD() override { return check("checkSmallFirstBannerAD"); }
    void loadBanner1() override { request("loadBanner1"); }
    void showBanner1() override { request("showBanner1"); }
    void hideBanner1() override { note("hideBanner1"); }
    bool checkSmallSecondBannedAD() override { return check("checkSmallSecondBannedAD"); }
    void loadBanner2() override { request("loadBanner2"); }
    void showBanner2() override { request("showBanner2"); }
    void hideBanner2() override { note("hideBanner2"); }
    bool checkInterstitialAD() override { return check("checkInterstitialAD"); }
    void showInterstitialAD() override { request("showInterstitialAD"); }
    void loadInterstitialAD() override { request("loadInterstitialAD"); }
    bool checkRewardAD() override { return check("checkRewardAD"); }
    void loadRewardVideoAD() override { request("loadRewardVideoAD"); }
    void showRewardVideo(Fennwick_Mediation::RewardUserDelegate) override {
        request("showRewardVideo");
    }
    bool checkRewardIntAD() override { return check("checkRewardIntAD"); }
    void loadRewardInt() override { request("loadRewardInt"); }
    void showRewardInt(Fennwick_Mediation::RewardUserDelegate) override {
        request("showRewardInt");
    }
    bool checkBigBannerAD() override { return check("checkBigBannerAD"); }
    void loadBigBannerAD() override { request("loadBigBannerAD"); }
    void showBigBannerAD(Fennwick_Mediation::BannerAnchor anchor) override {
        request("showBigBannerAD:" + std::to_string(static_cast<int>(anchor)));
    }
    void hideBigBanner() override { note("hideBigBanner"); }

  private:
    void note(std::string call) { calls_.push_back(std::move(call)); }
    void request(std::string call) {
        ++requests_;
        note(std::move(call));
    }
    bool check(std::string call) {
        note(std::move(call));
        return false;
    }

    std::vector<std::string> calls_;
    int requests_ = 0;
};
