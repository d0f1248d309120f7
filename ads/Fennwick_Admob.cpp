/*
 * Brings the ad controller up and decides when its loads may begin. Creation claims the instance,
 * sets the log switch and swaps in test units; start then launches the ad network and, beside it,
 * a chain of remote defaults, fetch, activation and reading of settings. That chain ends in a
 * second InitAdmob whether the fetch succeeded, failed or is still pending, so the loads can be
 * asked for twice and rely on their own guards. Callbacks that outlive the call hold a Ref and
 * test it, because the controller may be gone when they run.
 */
#include "ads/Fennwick_Admob.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "ads/Fennwick_Logger.h"
#include "ads/Fw_appOpenHandler.h"
#include "frontend/BuidRuntimeInfo.h"
#include "platform/ad_network/ad_network.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/screen.h"

namespace Fennwick_Mediation {
namespace {

// The adapters whose report starts the package's loads.
constexpr std::string_view kExampleAdapter = "ExampleClass";
constexpr std::string_view kNetworkAdapter = "MobileAds";

// "2026-01-01 09:30:00", UTC.
std::string wallTimeText(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Floors instead of truncating, so a time before 1970 still falls in the right second and day.
    // What is left after taking off the day is then never negative: 34200 seconds into a day gives
    // 9, 30 and 0.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss clock{seconds - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long>(clock.hours().count()),
                  static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

}  // namespace

Fennwick_AdUnits Fennwick_Admob::units() const {
    // Filled by position, so the order must match the fields of Fennwick_AdUnits. All of them are
    // strings, and two swapped entries would still compile.
    return {admobAppID,          banner1,       banner2,
            interstitialID,      rewardedVideo, bigBannerID,
            rewardInterstitial,  VeltroId,      Veltro_Interstitial_ID,
            Veltro_RewardedVideo};
}

void Fennwick_Admob::setUnits(const Fennwick_AdUnits& units) {
    admobAppID = units.admobAppID;
    banner1 = units.banner1;
    banner2 = units.banner2;
    interstitialID = units.interstitialID;
    rewardedVideo = units.rewardedVideo;
    bigBannerID = units.bigBannerID;
    rewardInterstitial = units.rewardInterstitial;
    VeltroId = units.VeltroId;
    Veltro_Interstitial_ID = units.Veltro_Interstitial_ID;
    Veltro_RewardedVideo = units.Veltro_RewardedVideo;
}

// Must finish before onStart: the loads read the unit fields when they make their requests, so the
// test units have to be in place by then.
void Fennwick_Admob::onCreate() {
    Instance = engine::Ref<Fennwick_Admob>(this);
    engine::screen().setSleepTimeout(engine::Screen::NeverSleep);
    engine::keepAcrossSceneLoads(gameObject());
    Logs = disbaleLogMode;
    if (testingMode) setUnits(testUnits);
}

void Fennwick_Admob::onStart() {
    InitAdmob();
    InitializeFirebase();
}

void Fennwick_Admob::onUpdate() {
    CurrentTime += engine::Time::deltaTime();
}

// The retry hooks are static and outlive this object, so its entries are taken out by its address.
// Instance is cleared only while it still names this controller, which leaves a newer one in
// place.
void Fennwick_Admob::onDestroy() {
    Int_Veltro.remove(this);
    RewardVideo_Veltro.remove(this);
    if (Instance == this) Instance = {};
}

void Fennwick_Admob::markAdShowing() {
    if (Fw_appOpenHandler* appOpen = Fw_appOpenHandler::Instance.get()) appOpen->AdShowing = true;
}

void Fennwick_Admob::InitAdmob() {
    Fennwick_Logger::Fw_LogSender(Fw_AdmobEvents::Fw_Initializing);
    adnet::AdNetwork& network = adnet::network();
    network.initialize([&network, self = engine::Ref<Fennwick_Admob>(this)](
                           const adnet::InitializationStatus& report) {
        // On the network's thread: events only; the rest waits for the main thread.
        for (const auto& [className, status] : report.adapters) {
            // An adapter that is not ready is passed over and starts nothing; another ready one in
            // the same report can still start the loads.
            if (status.state != adnet::AdapterStatus::State::Ready) continue;
            Fennwick_Logger::Fw_LogSender(Fw_AdmobEvents::Fw_Initialized);
            // The class name is copied into the task, since the report belongs to this callback
            // and the task runs later.
            network.runOnMainThread([self, className = className] {
                if (self) self->MediationAdapterConsent(className);
            });
        }
    });
}

void Fennwick_Admob::MediationAdapterConsent(std::string_view AdapterClassname) {
    const auto startLoads = [this] {
        // Set before the loads, because the interstitial load and the banner shows return early
        // while it is false. The interstitial itself is not requested here.
        isAdmobInitialized = true;
        loadBanner1();
        loadBanner2();
        loadBigBannerAD();
        loadRewardInt();
        loadRewardVideoAD();
    };
    // Matches part of the name, so a class name with a package prefix in front of MobileAds still
    // counts.
    if (AdapterClassname.find(kExampleAdapter) != std::string_view::npos) startLoads();
    if (AdapterClassname.find(kNetworkAdapter) != std::string_view::npos) startLoads();
}

void Fennwick_Admob::InitializeFirebase() {
    // The outcome is not looked at: the fetch follows however setting the defaults ended, but not
    // before it ended.
    engine::remoteConfig().setDefaults(
        {}, [self = engine::Ref<Fennwick_Admob>(this)](engine::TaskOutcome) {
            if (!self) return;
            engine::log::info("RemoteConfig configured and ready!");
            isFirebaseInitialized = true;
            self->FetchDataAsync();
        });
}

void Fennwick_Admob::FetchDataAsync() {
    engine::log::info("Fetching data...");
    engine::remoteConfig().fetch(
        std::chrono::seconds::zero(),
        [self = engine::Ref<Fennwick_Admob>(this)](engine::TaskOutcome task) {
            if (self) self->FetchComplete(task);
        });
}

void Fennwick_Admob::FetchComplete(engine::TaskOutcome task) {
    // The task's outcome is only logged. What happens next depends on the fetch status read below.
    switch (task) {
        case engine::TaskOutcome::Cancelled:
            engine::log::info("Fetch canceled.");
            break;
        case engine::TaskOutcome::Faulted:
            engine::log::info("Fetch encountered an error.");
            break;
        case engine::TaskOutcome::Completed:
            engine::log::info("Fetch completed successfully!");
            break;
    }
    engine::RemoteConfig& remote = engine::remoteConfig();
    const engine::ConfigInfo info = remote.info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success:
            // The settings are read after activation has answered, whatever its result. The fetch
            // info is captured by value because this function has returned by then.
            remote.activate([self = engine::Ref<Fennwick_Admob>(this), info](bool) {
                if (!self) return;
                engine::log::info("Remote data loaded and ready (last fetch time " +
                                  wallTimeText(info.fetchTime) + ").");
                self->DisplayData();
            });
            break;
        case engine::LastFetchStatus::Failure:
            // Without fresh values the switch and the interval stay as they are, and the ad
            // network is started all the same.
            InitAdmob();
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled) {
                engine::log::info("Fetch throttled until " + wallTimeText(info.throttledEndTime));
            } else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error) {
                engine::log::info("Fetch failed for unknown reason");
            }
            break;
        case engine::LastFetchStatus::Pending:
            engine::log::info("Latest Fetch call still pending.");
            InitAdmob();
            break;
    }
}

void Fennwick_Admob::DisplayData() {
    engine::log::info("Current Data:");
    engine::RemoteConfig& remote = engine::remoteConfig();
    if (testingMode) {
        // Testing ignores the remote switch and drops the interval, so interstitials can be shown
        // back to back.
        ServerAds = true;
        AdFrequency = 0;
    } else {
        ServerAds = remote.getValue(ADSSwitch).booleanValue();
        AdFrequency = static_cast<float>(remote.getValue(AdFrequencyTime).longValue());
    }
    RemoteVersionCode = remote.getValue(UpdateVersionCode).longValue();
    // Both sides as whole numbers: a float would round large build numbers
    // together, and an equal build would then freeze the game for an update.
    if (const BuidRuntimeInfo* build = BuidRuntimeInfo::Instance();
        build && RemoteVersionCode > static_cast<std::int64_t>(build->BuildId)) {
        if (UpdatePanel) UpdatePanel->setActive(true);
        engine::Time::setTimeScale(0);
    }
    // Comes last, so the switch and interval are already set when this start's report reaches the
    // main thread.
    InitAdmob();
}

void Fennwick_Admob::ShowBanner() {
    showBanner1();
}

}  // namespace Fennwick_Mediation
