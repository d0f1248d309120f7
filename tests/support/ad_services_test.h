#pragma once

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ads/Fennwick_Admob.h"
#include "ads/Fw_ProcessState.h"
#include "runtime/ad_services/ad_service_stand_ins.h"
#include "support/game_test.h"

namespace testing_support {

// The mediation controller with its ad formats left out: each format call is
// noted, with whether it ran on the main thread.
class RecordingAdmob : public Fennwick_Mediation::Fennwick_Admob {
  public:
    std::vector<std::string> calls;
    bool allOnMainThread = true;

    bool checkSmallFirstBannerAD() override { return note("checkSmallFirstBannerAD"), false; }
    void loadBanner1() override { note("loadBanner1"); }
    void showBanner1() override { note("showBanner1"); }
    void hideBanner1() override { note("hideBanner1"); }
    bool checkSmallSecondBannedAD() override { return note("checkSmallSecondBannedAD"), false; }
    void loadBanner2() override { note("loadBanner2"); }
    void showBanner2() override { note("showBanner2"); }
    void hideBanner2() override { note("hideBanner2"); }
    bool checkInterstitialAD() override { return note("checkInterstitialAD"), false; }
    void showInterstitialAD() override { note("showInterstitialAD"); }
    void loadInterstitialAD() override { note("loadInterstitialAD"); }
    bool checkRewardAD() override { return note("checkRewardAD"), false; }
    void loadRewardVideoAD() override { note("loadRewardVideoAD"); }
    void showRewardVideo(Fennwick_Mediation::RewardUserDelegate) override {
        note("showRewardVideo");
    }
    bool checkRewardIntAD() override { return note("checkRewardIntAD"), false; }
    void loadRewardInt() override { note("loadRewardInt"); }
    void showRewardInt(Fennwick_Mediation::RewardUserDelegate) override { note("showRewardInt"); }
    bool checkBigBannerAD() override { return note("checkBigBannerAD"), false; }
    void loadBigBannerAD() override { note("loadBigBannerAD"); }
    void showBigBannerAD(Fennwick_Mediation::BannerAnchor) override { note("showBigBannerAD"); }
    void hideBigBanner() override { note("hideBigBanner"); }

  private:
    void note(const char* call) {
        calls.emplace_back(call);
        allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread_;
    }
    std::thread::id mainThread_ = std::this_thread::get_id();
};

// Quick, even answers from every simulated service, so a test reads in tenths of a second.
inline engine::AdServicesSettings quickAdServices() {
    engine::AdServicesSettings settings;
    settings.network.startupLatencyMs = 100;
    for (adnet::FormatSettings& format : settings.network.formats) format.latencyMs = 100;
    settings.consent.latencyMs = 100;
    settings.consent.answerSeconds = 1;
    settings.remoteConfig.latencyMs = 100;
    settings.remoteConfig.timeoutMs = 300;
    return settings;
}

// The ad package's process-wide state back as at launch: one test's slots,
// modes and callbacks must not reach the next.
inline void resetAdPackage() {
    Fennwick_Mediation::Fw_ResetProcessState();
}

// The game fixture with the simulated ad services started on the engine's
// virtual clock (startServices), recording into the analytics stand-in.
class AdServicesTest : public GameTest {
  protected:
    AdServicesTest() { resetAdPackage(); }
    ~AdServicesTest() override {
        adServices.reset();
        resetAdPackage();
    }

    engine::AdServiceStandIns& startServices(
        engine::AdServicesSettings settings = quickAdServices(), bool stepped = true) {
        adServices.reset();
        adServices.emplace(engine::AdServicesDef{
            .settings = std::move(settings),
            .clock = stepped ? engine.virtualClock() : nullptr,
            .record =
                [this](nlohmann::json record) {
                    services.analytics.recordService(std::move(record));
                },
            .covered = {},
        });
        return *adServices;
    }

    // The named events sent so far (from the `first` analytics record on), in order.
    std::vector<std::string> namedEvents(std::size_t first = 0) const {
        std::vector<std::string> names;
        for (const nlohmann::json& event : services.analytics.eventsFrom(first)) {
            if (event["event"] == "named") names.push_back(event["name"].get<std::string>());
        }
        return names;
    }

    std::optional<engine::AdServiceStandIns> adServices;
};

}  // namespace testing_support
