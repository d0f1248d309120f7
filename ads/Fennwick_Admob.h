#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "ads/Fennwick_AdUnits.h"
#include "ads/Fw_AdsCall.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/remote_config.h"

namespace Fennwick_Mediation {

// The mediation controller: the one implementation of the ad facade. It lives
// in the boot scene, makes itself the instance and stays across every later
// load. Its start-up runs the ad network (on the first frame, and again once
// the remote configuration has answered) and reads the remote settings: the
// ads switch, the interstitial interval and the forced-update build number.
//
// Threads: the network answers on its own threads. There the controller only
// sends analytics events; everything the game can see (the initialised flag,
// the loads, the remote values) changes on the main thread, after the
// network's main-thread executor or the service's continuation brings it back.
//
// The ad formats' operations of the facade (interstitials, rewarded formats,
// banners) belong to this class too; docs/ads.md says what they build on.
class Fennwick_Admob : public Fw_AdsCall {
  public:
    // The live controller.
    static inline engine::Ref<Fennwick_Admob> Instance;
    // The package's log switch (see Fennwick_Logging): true silences its lines.
    // Read from the network's threads too.
    static inline std::atomic<bool> Logs{false};
    // The remote-configuration defaults are in place.
    static inline std::atomic<bool> isFirebaseInitialized{false};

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

    bool admobInitialized() const { return isAdmobInitialized; }
    // The units the controller uses now (after the testing swap, if any).
    Fennwick_AdUnits units() const;
    void setUnits(const Fennwick_AdUnits& units);

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    // Set at the first ready adapter that serves the package; never cleared.
    bool isAdmobInitialized = false;
};

}  // namespace Fennwick_Mediation
