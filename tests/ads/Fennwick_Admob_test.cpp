/*
 * Tests the ad controller's start-up from creation through the adapter report, the remote settings
 * fetch and the update check. The fixture supplies simulated services and a recording controller
 * whose calls list shows which loads were requested, and in what order. A test changes settings
 * first, then calls controller(), then advances frames or seconds until the answers have arrived.
 * The network is started twice, once at start-up and once after the fetch ends, so tests of the
 * first start alone hold the fetch back with a timeout.
 */
#include "ads/Fennwick_Admob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content_loader.h"
#include "content/mediation_data.h"
#include "frontend/BuidRuntimeInfo.h"
#include "platform/engine/time.h"
#include "platform/screen.h"
#include "runtime/engine/log_capture.h"
#include "support/ad_services_test.h"

namespace Fennwick_Mediation {
namespace {

using testing_support::RecordingAdmob;
using Fetch = engine::RemoteConfigSettings::Fetch;

// One round of loads in the order expected; the comparisons are on whole vectors, so a changed
// order fails as well.
const std::vector<std::string> kStartUpLoads{"loadBanner1", "loadBanner2", "loadBigBannerAD",
                                             "loadRewardInt", "loadRewardVideoAD"};

// Two rounds of the five start-up loads give ten entries, and zero rounds give an empty list.
std::vector<std::string> repeated(const std::vector<std::string>& calls, int times) {
    std::vector<std::string> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), calls.begin(), calls.end());
    return all;
}

class FennwickAdmobTest : public testing_support::AdServicesTest {
  protected:
    FennwickAdmobTest() {
        // One ready adapter whose name earns one round of loads.
        settings.network.adapters = {{"SimulatedNetwork.MobileAds", true, 0}};
        // The server's "false" and 35 differ from the component's true and 20, so a test can tell
        // whether the answer was applied.
        settings.remoteConfig.values = {
            {"ServerAds", "false"}, {"AdFrequencyTime", "35"}, {"UpdateVersionCode", "1"}};
        // The build information is cached in a static; clearing it keeps one test's asset from
        // reaching the next.
        BuidRuntimeInfo::_instance = nullptr;
    }
    ~FennwickAdmobTest() override {
        BuidRuntimeInfo::_instance = nullptr;
        // The time scale is global, and the update tests can leave it at 0 when they end early.
        engine::Time::setTimeScale(1);
    }

    // The controller as the splash places it, with the shipped data, started on the next frame.
    RecordingAdmob& controller(bool testingMode = false) {
        // The services start from the settings as they stand now, so tests must change them before
        // this call.
        startServices(settings);
        content::MediationData data = content::loadMediationData(content::contentFolder());
        data.testingMode = testingMode;
        engine::GameObject& object = engine::createObject("Mediation");
        // Held inactive until the data and the panel are in place, so that the controller does not
        // start with an unset panel or default ids.
        object.setActive(false);
        auto& admob = object.addComponent<RecordingAdmob>();
        content::applyMediationData(admob, data);
        admob.UpdatePanel = engine::Ref<engine::GameObject>(&engine::createObject("UpdatePanel"));
        admob.UpdatePanel->setActive(false);
        object.setActive(true);
        return admob;
    }

    void setBuild(int buildId) {
        services.resources.set(BuidRuntimeInfo::AssetName,
                               {{"Version", "9.9"}, {"BuildId", std::to_string(buildId)}});
        // Without this, a build number cached earlier would hide the new asset.
        BuidRuntimeInfo::_instance = nullptr;
    }

    engine::AdServicesSettings settings = testing_support::quickAdServices();
    engine::LogCapture log;
};

TEST_F(FennwickAdmobTest, CreationMakesTheInstanceKeepsTheObjectAndSetsTheLogSwitch) {
    RecordingAdmob& admob = controller();
    EXPECT_EQ(Fennwick_Admob::Instance.get(), &admob);
    EXPECT_EQ(services.screen.sleepTimeout(), engine::Screen::NeverSleep);
    // Index -1 stands for a scene outside the build list, where objects kept across loads live.
    EXPECT_EQ(admob.gameObject().scene().buildIndex(), -1);
    EXPECT_TRUE(Fennwick_Admob::Logs);  // the shipped data silences the package's lines
    EXPECT_EQ(admob.interstitialID, "ca-app-pub-7215403820716951/5564323395");
}

TEST_F(FennwickAdmobTest, TestingModeSwapsInTheNetworksPublicTestUnits) {
    RecordingAdmob& admob = controller(true);
    const Fennwick_AdUnits units = admob.units();
    EXPECT_EQ(units.admobAppID, "ca-app-pub-3940256099942544~3347511713");
    for (const std::string* banner : {&units.banner1, &units.banner2, &units.bigBannerID})
        EXPECT_EQ(*banner, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(units.interstitialID, "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(units.rewardedVideo, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(units.rewardInterstitial, "ca-app-pub-3940256099942544/5354046379");
    EXPECT_EQ(units.VeltroId, "1234567");
    EXPECT_EQ(units.Veltro_Interstitial_ID, "Interstitial_Android");
    EXPECT_EQ(units.Veltro_RewardedVideo, "Rewarded_Android");
}

TEST_F(FennwickAdmobTest, TheStartUpReportStartsTheLoadsOncePerServingAdapter) {
    struct Case {
        const char* adapter;
        bool ready;
        int loadRounds;
    };
    // A name earns one round for each of two matches, "MobileAds" and "ExampleClass".
    // "ExampleClass.MobileAds" matches both, giving 2 rounds and ten calls; the lower-case
    // "mobileads" matches neither. An adapter that is not ready earns none, whatever its name.
    const Case cases[] = {
        {"SimulatedNetwork.MobileAds", true, 1}, {"Partner.ExampleClassAdapter", true, 1},
        {"ExampleClass.MobileAds", true, 2},      // both tests hold
        {"SimulatedNetwork.mobileads", true, 0},  // case-sensitive
        {"Partner.VideoAdapter", true, 0},       {"SimulatedNetwork.MobileAds", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adapter + std::string(c.ready ? " ready" : " not ready"));
        settings.network.adapters = {{c.adapter, c.ready, 0}};
        settings.remoteConfig.fetch = Fetch::Timeout;  // holds the second start-up back
        // The recorded events carry over between rounds, so each round looks only at those added
        // after this point.
        const std::size_t first = services.analytics.events().size();
        RecordingAdmob& admob = controller();
        frames(1);
        // One frame is enough to start the network but not to receive its report, so this is still
        // the latest event.
        EXPECT_EQ(namedEvents(first).back(), "Fw_AdmobInitializing");
        seconds(0.15);
        EXPECT_EQ(admob.calls, repeated(kStartUpLoads, c.loadRounds));
        EXPECT_EQ(admob.admobInitialized(), c.loadRounds > 0);
        EXPECT_TRUE(admob.allOnMainThread);
        const std::vector<std::string> events = namedEvents(first);
        // This event follows readiness alone: Partner.VideoAdapter is ready and logs it once, yet
        // starts no loads.
        EXPECT_EQ(std::count(events.begin(), events.end(), "Fw_AdmobInitialized"), c.ready ? 1 : 0);
        // The controller survives scene changes, so it is removed by hand before the next round
        // creates another.
        engine::destroyImmediate(admob.gameObject());
    }
}

TEST_F(FennwickAdmobTest, ARemoteAnswerAppliesTheSettingsAndStartsTheNetworkASecondTime) {
    RecordingAdmob& admob = controller();
    // Checked before any time passes, to pin down the values that the remote answer replaces
    // below.
    EXPECT_TRUE(admob.ServerAds);
    EXPECT_FLOAT_EQ(admob.AdFrequency, 20);
    seconds(1);
    EXPECT_TRUE(log.contains("RemoteConfig configured and ready!"));
    EXPECT_TRUE(log.contains("Fetching data..."));
    EXPECT_TRUE(log.contains("Fetch completed successfully!"));
    EXPECT_TRUE(
        log.contains("Remote data loaded and ready (last fetch time 2026-01-01 00:00:00)."));
    EXPECT_TRUE(log.contains("Current Data:"));
    EXPECT_TRUE(Fennwick_Admob::isFirebaseInitialized);
    EXPECT_FALSE(admob.ServerAds);
    EXPECT_FLOAT_EQ(admob.AdFrequency, 35);
    EXPECT_EQ(admob.RemoteVersionCode, 1);
    // One round comes from the start-up report and one from the second start after the fetch: ten
    // calls in all.
    EXPECT_EQ(admob.calls, repeated(kStartUpLoads, 2));
    const std::vector<std::string> events = namedEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Fw_AdmobInitializing"), 2);
}

TEST_F(FennwickAdmobTest, TestingModeKeepsAdsOnWithoutAnIntervalWhateverTheServerSays) {
    // The remote values are still "false" and 35 here, so the results below show that testing mode
    // overrides both.
    RecordingAdmob& admob = controller(true);
    seconds(1);
    EXPECT_TRUE(admob.ServerAds);
    EXPECT_FLOAT_EQ(admob.AdFrequency, 0);
}

TEST_F(FennwickAdmobTest, AFetchWithoutValuesKeepsTheComponentsAndStartsTheNetworkAgain) {
    struct Case {
        Fetch fetch;
        bool offline;
        std::vector<std::string> lines;
    };
    // Four ways to end without values. The last asks for a successful fetch while offline and must
    // be reported like a plain failure.
    const Case cases[] = {
        {Fetch::Failure, false, {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {Fetch::Throttled,
         false,
         {"Fetch encountered an error.", "Fetch throttled until 2026-01-01 01:00:0"}},
        {Fetch::Timeout,
         false,
         {"Fetch encountered an error.", "Latest Fetch call still pending."}},
        {Fetch::Success, true, {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fetch));
        settings.remoteConfig.fetch = c.fetch;
        // No latency and a 1 ms timeout let each outcome arrive well within the second that is
        // simulated below.
        settings.remoteConfig.latencyMs = 0;
        settings.remoteConfig.timeoutMs = 1;
        settings.network.offline = c.offline;
        // The cases share their first line, so a message left from the previous round could
        // satisfy this one.
        log.clear();
        const std::size_t first = services.analytics.events().size();
        RecordingAdmob& admob = controller();
        seconds(1);
        for (const std::string& line : c.lines) EXPECT_TRUE(log.contains(line)) << line;
        EXPECT_FALSE(log.contains("Current Data:"));
        EXPECT_TRUE(admob.ServerAds);
        EXPECT_FLOAT_EQ(admob.AdFrequency, 20);
        const std::vector<std::string> events = namedEvents(first);
        EXPECT_EQ(std::count(events.begin(), events.end(), "Fw_AdmobInitializing"), 2);
        // The network is started twice even offline, but no adapter reports as ready then, so no
        // loads follow; online there are two rounds.
        EXPECT_EQ(admob.calls, repeated(kStartUpLoads, c.offline ? 0 : 2));
        engine::destroyImmediate(admob.gameObject());
    }
}

TEST_F(FennwickAdmobTest, ANewerBuildOnTheServerStopsTheGameForTheUpdateComparedAsWholeNumbers) {
    struct Case {
        const char* remote;
        int build;
        bool update;
    };
    // A float rounds 16777217 to 16777216, so a float comparison would miss the update from build
    // 16777216. Near two billion, neighbouring floats are 128 apart, which would make 2000000002
    // and 2000000001 equal. 3000000000 does not fit in an int and must still count as newer than
    // 2147483647. Empty text asks for no update.
    const Case cases[] = {
        {"120", 119, true},
        {"120", 120, false},
        {"119", 120, false},
        // Beyond a float's whole numbers: 2^24 + 1 and its neighbours.
        {"16777217", 16777216, true},
        {"16777217", 16777217, false},
        {"2000000002", 2000000001, true},
        {"2000000001", 2000000001, false},
        {"3000000000", 2147483647, true},
        {"", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote + std::string(" over ") + std::to_string(c.build));
        settings.remoteConfig.values["UpdateVersionCode"] = c.remote;
        // Set before the controller exists, because its update check reads the build number during
        // start-up.
        setBuild(c.build);
        RecordingAdmob& admob = controller();
        seconds(1);
        EXPECT_EQ(admob.UpdatePanel->activeSelf(), c.update);
        // An update both shows the panel and stops game time; without one, neither changes.
        EXPECT_EQ(engine::Time::timeScale(), c.update ? 0.0f : 1.0f);
        // Restored at once so that the next round does not begin with game time stopped.
        engine::Time::setTimeScale(1);
        // The panel is an object of its own, so destroying the controller would leave it behind.
        engine::destroyImmediate(*admob.UpdatePanel);
        engine::destroyImmediate(admob.gameObject());
    }
}

TEST_F(FennwickAdmobTest, WithoutTheBuildInformationTheUpdateCheckIsSkipped) {
    // 999 would call for an update if there were a build number to compare it with.
    settings.remoteConfig.values["UpdateVersionCode"] = "999";
    services.resources.remove(BuidRuntimeInfo::AssetName);
    RecordingAdmob& admob = controller();
    seconds(1);
    EXPECT_FALSE(admob.UpdatePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(
        log.contains("You need create asset file before build from context menu "
                     "\"Assets/Create/Build runtime info settings\""));
    // This call is itself an access: it logs the second of the two errors counted below, after the
    // one from the start-up check.
    EXPECT_EQ(BuidRuntimeInfo::Instance(), nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Error), 2);  // each access tries again
}

TEST_F(FennwickAdmobTest, TheIntervalClockCountsGameTimeOnly) {
    // Keeps remote settings out of this test, which is about the clock alone.
    settings.remoteConfig.fetch = Fetch::Timeout;
    RecordingAdmob& admob = controller();
    seconds(2);
    // The tolerance allows for time being added in whole frames.
    EXPECT_NEAR(admob.CurrentTime, 2.0, 0.05);
    engine::Time::setTimeScale(0);
    // Frames keep running for another second at scale 0, so a clock based on real time would read
    // about 3 here.
    seconds(1);
    EXPECT_NEAR(admob.CurrentTime, 2.0, 0.05);
}

}  // namespace
}  // namespace Fennwick_Mediation
