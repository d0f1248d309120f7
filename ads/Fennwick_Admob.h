#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ads/Fennwick_AdUnits.h"
#include "ads/Fw_AdsCall.h"
#include "ads/Fw_RetryHook.h"
#include "platform/ad_network/banner_view.h"
#include "platform/ad_network/full_screen_ad.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/remote_config.h"

namespace Fennwick_Mediation {

// The mediation controller: the one implementation of the ad facade. It lives
// in the boot scene, makes itself the instance and stays across every later
// load. Its start-up runs the ad network (on the first frame, and again once
// the remote configuration has answered) and reads the remote settings: the
// ads switch, the interstitial interval and the forced-update build number.
// It loads and shows the interstitial, the rewarded video, the rewarded
// interstitial, the two small banners and the medium banner.
//
// Threads: the facade is called on the main thread. The network answers on its
// own threads; there the controller only writes its debug lines and sends
// analytics events. Everything the game can see (the slot statuses, the
// loaded flags, the modes, the ads held, the initialised flag, the remote
// values) changes on the main thread, in the next frame, once the network's
// main-thread executor brings the answer back; so does every reward callback.
class Fennwick_Admob : public Fw_AdsCall {
  public:
    // The toast of a rewarded show with nothing loaded.
    static constexpr const char* AdNotAvailable = " Ad Not Available ";

    // The live controller.
    static inline engine::Ref<Fennwick_Admob> Instance;
    // The package's log switch (see Fennwick_Logging): true silences its lines.
    // Read from the network's threads too.
    static inline std::atomic<bool> Logs{false};
    // The remote-configuration defaults are in place.
    static inline std::atomic<bool> isFirebaseInitialized{false};

    // Banner loaded flags: set by a loaded ad, cleared by a failed load.
    static inline std::atomic<bool> isSmallBannerLoadedFirst{false};
    static inline std::atomic<bool> isSmallBannerLoadedSecond{false};
    static inline std::atomic<bool> isMediumBannerLoaded{false};

    // Where interstitials come from: the primary network, or (both flipped
    // together) the secondary network.
    static inline std::atomic<bool> Interstitial_HighEcpm{true};
    static inline std::atomic<bool> VeltroAds{false};
    // The interstitial retry hook: the loads a secondary network's report runs again.
    static inline Fw_RetryHook Int_Veltro;
    // The same for rewarded videos.
    static inline std::atomic<bool> RewardVideo_High_Ecpm{true};
    static inline std::atomic<bool> VeltroRewarded{false};
    static inline Fw_RetryHook RewardVideo_Veltro;
    // The reward callback of the latest rewarded show request, of either
    // format. Main thread only; run at most once (see deliverReward).
    static inline RewardUserDelegate NotifyReward;

    // Set on the component.
    std::string admobAppID;
    std::string banner1;
    std::string banner2;
    std::string interstitialID;
    std::string rewardedVideo;
    std::string bigBannerID;
    std::string rewardInterstitial;
    std::string VeltroId;
    std::string Veltro_Interstitial_ID = "Interstitial_Android";
    std::string Veltro_RewardedVideo = "Rewarded_Android";
    BannerAnchor banner1_Position = BannerAnchor::Top;
    BannerAnchor banner2_Position = BannerAnchor::Top;
    // Swapped in for the fields above at creation in testing mode.
    Fennwick_AdUnits testUnits;
    // Remote key of the ads switch.
    std::string ADSSwitch;
    engine::Ref<engine::GameObject> UpdatePanel;

    // The ads switch: false stops banner and interstitial shows.
    bool ServerAds = true;
    // Remote key of the interstitial interval, and the interval in seconds (0: none).
    std::string AdFrequencyTime = "AdFrequencyTime";
    float AdFrequency = 20;
    // Game time since the last permitted interstitial show, in seconds.
    float CurrentTime = 0;
    // Remote key of the newest build number, and the number read. A whole
    // number: compared with the build's number as one, never through a float.
    std::string UpdateVersionCode = "UpdateVersionCode";
    std::int64_t RemoteVersionCode = 0;

    // The banner views and the loaded full-screen ads (main thread).
    std::shared_ptr<adnet::BannerView> SmallBanner_L_Medium_Ecpm;
    std::shared_ptr<adnet::BannerView> SmallBanner_R_Medium_Ecpm;
    std::shared_ptr<adnet::BannerView> MediumBannerMediumEcpm;
    std::shared_ptr<adnet::InterstitialAd> Interstitial_High_Ecpm;
    std::shared_ptr<adnet::RewardedAd> rewardBasedVideo;
    std::shared_ptr<adnet::RewardedInterstitialAd> rewardedInterstitialAd;
    // The rewarded interstitial is loaded and not yet closed.
    bool rewardedInterstitialHighECPMLoaded = false;

    // Start-up.
    // Starts the ad network; its report reaches MediationAdapterConsent on the
    // main thread for each ready adapter.
    void InitAdmob();
    // One ready adapter: a network that serves the package starts the banner
    // and rewarded loads.
    void MediationAdapterConsent(std::string_view AdapterClassname);
    void InitializeFirebase();
    void FetchDataAsync();
    void FetchComplete(engine::TaskOutcome task);
    void DisplayData();
    void ShowBanner();

    // The facade.
    bool checkSmallFirstBannerAD() override;
    void loadBanner1() override;
    void showBanner1() override;
    void hideBanner1() override;
    bool checkSmallSecondBannedAD() override;
    void loadBanner2() override;
    void showBanner2() override;
    void hideBanner2() override;
    bool checkInterstitialAD() override;
    void showInterstitialAD() override;
    void loadInterstitialAD() override;
    bool checkRewardAD() override;
    void loadRewardVideoAD() override;
    void showRewardVideo(RewardUserDelegate reward) override;
    bool checkRewardIntAD() override;
    void loadRewardInt() override;
    void showRewardInt(RewardUserDelegate reward) override;
    bool checkBigBannerAD() override;
    void loadBigBannerAD() override;
    void showBigBannerAD(BannerAnchor anchor) override;
    void hideBigBanner() override;
    // The rewarded interstitial's earned-reward report: the reward comes with
    // the close instead.
    void userEarnedRewardCallback(const adnet::Reward& reward);

    // The entry points through which a secondary ad network reports, on the
    // main thread. None is connected in this game: nothing calls them.
    void OnVeltroAdsAdLoaded(std::string_view adUnitId);
    void OnVeltroAdsFailedToLoad(std::string_view adUnitId, std::string_view message);
    void OnVeltroAdsShowFailure(std::string_view adUnitId, std::string_view message);
    void OnVeltroAdsShowStart(std::string_view adUnitId);
    void OnVeltroAdsShowClick(std::string_view adUnitId);
    void OnVeltroAdsShowComplete(std::string_view adUnitId);
    void OnInitializationComplete();
    void OnInitializationFailed(std::string_view message);

    bool admobInitialized() const { return isAdmobInitialized; }
    // Reward callbacks this controller has run.
    int rewardsDelivered() const { return rewardsDelivered_; }
    // The units the controller uses now (after the testing swap, if any).
    Fennwick_AdUnits units() const;
    void setUnits(const Fennwick_AdUnits& units);

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

  private:
    struct SmallBanner;

    engine::Ref<Fennwick_Admob> self() { return engine::Ref<Fennwick_Admob>(this); }
    // Runs NotifyReward, if set, and lets it go: a callback grants once.
    void deliverReward();
    // The app-open controller must not greet the player back from our own ad.
    static void markAdShowing();
    // The controller as its debug lines name it.
    std::string ownText() const;

    void interstitialAnswered(std::shared_ptr<adnet::InterstitialAd> ad);
    void bindInterstitial(const std::shared_ptr<adnet::InterstitialAd>& ad);
    void interstitialFailedToOpen();
    void rewardedAnswered(std::shared_ptr<adnet::RewardedAd> ad, bool error);
    void bindRewarded(const std::shared_ptr<adnet::RewardedAd>& ad);
    void rewardedFailed();
    void rewardedIntAnswered(std::shared_ptr<adnet::RewardedInterstitialAd> ad);
    void bindRewardedInt(const std::shared_ptr<adnet::RewardedInterstitialAd>& ad);
    // A secondary network takes over a format only once it has started.
    bool switchInterstitialToVeltro();
    bool switchRewardedToVeltro();

    SmallBanner smallBanner(bool first);
    void loadSmallBanner(const SmallBanner& banner);
    void showSmallBanner(const SmallBanner& banner);
    void hideSmallBanner(const SmallBanner& banner);
    void bindMediumBanner(const std::shared_ptr<adnet::BannerView>& view);

    // Set at the first ready adapter that serves the package; never cleared.
    bool isAdmobInitialized = false;
    // A request of the slot is with the network: its status reads Loading
    // for this reason, not merely because a loaded ad is still unshown.
    bool interstitialRequested_ = false;
    bool rewardedRequested_ = false;
    bool rewardedIntRequested_ = false;
    // A secondary network has reported its start-up.
    bool veltroStarted_ = false;
    int rewardsDelivered_ = 0;
};

}  // namespace Fennwick_Mediation
