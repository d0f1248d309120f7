/*
 * Checks the simulated ad network from loading an ad to showing, expiring or destroying it. Each
 * test adjusts a copy of the quick settings, starts the services with it, and lets engine time run
 * so that the network can answer. Answers arrive on the network's own threads, so Heard collects
 * them under a lock and notes whether any came on the main thread. Tests then compare those events
 * with the network's own records, which list the same history from the other side.
 */
#include "runtime/ad_network/simulated_ad_network.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/time.h"
#include "support/ad_services_test.h"

namespace {

using adnet::AdErrorCode;
using adnet::AdFormat;
using Kind = adnet::AdNetworkRecord::Kind;

// What a test hears from the network, from whichever thread it speaks on.
struct Heard {
    // Guards events and offMainThread, which network threads write while the test may be reading.
    std::mutex mutex;
    std::vector<std::string> events;
    bool offMainThread = true;
    // Taken when the object is built, so a Heard has to be created on the test's main thread.
    std::thread::id mainThread = std::this_thread::get_id();

    void note(std::string event) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
        // Once a single event arrives on the main thread this stays false, whatever follows.
        offMainThread = offMainThread && std::this_thread::get_id() != mainThread;
    }
    // Returns a copy made under the lock, so the caller can compare it while further events
    // arrive.
    std::vector<std::string> all() {
        std::lock_guard lock(mutex);
        return events;
    }
    std::size_t count() {
        std::lock_guard lock(mutex);
        return events.size();
    }
};

// The handlers keep a reference to heard, so it has to live as long as events can still arrive.
// Each event becomes one short string, such as "paid 9000 USD", so that a whole show can be
// compared as a list.
adnet::FullScreenAdEvents listenTo(Heard& heard) {
    return {
        .paid =
            [&](const adnet::AdValue& value) {
                heard.note("paid " + std::to_string(value.valueMicros) + " " + value.currencyCode);
            },
        .impressionRecorded = [&] { heard.note("impression"); },
        .clicked = [&] { heard.note("clicked"); },
        .fullScreenContentOpened = [&] { heard.note("opened"); },
        .fullScreenContentClosed = [&] { heard.note("closed"); },
        .fullScreenContentFailed =
            [&](const adnet::AdError& error) {
                heard.note("failed " + std::to_string(static_cast<int>(error.code)));
            },
    };
}

class SimulatedAdNetworkTest : public testing_support::AdServicesTest {
  protected:
    adnet::SimulatedAdNetwork& start(engine::AdServicesSettings settings) {
        return startServices(std::move(settings)).network;
    }

    // Loads a rewarded ad and waits until it is answered.
    std::shared_ptr<adnet::RewardedAd> loadRewarded(adnet::SimulatedAdNetwork& network) {
        std::shared_ptr<adnet::RewardedAd> loaded;
        bool answered = false;
        network.loadRewarded("unit", {}, [&](auto ad, auto) {
            loaded = std::move(ad);
            answered = true;
        });
        // The callback sets loaded before answered, so a true answered means the ad is in place.
        // The limit keeps an unanswered load from hanging the test. A load that ends without an ad
        // gives a null pointer.
        engine.runUntil([&] { return answered; }, 5);
        return loaded;
    }

    // Keeps just the kind of each record, so tests can compare the order of events without their
    // times or details.
    std::vector<Kind> kinds(const adnet::SimulatedAdNetwork& network) const {
        std::vector<Kind> found;
        for (const auto& record : network.records()) found.push_back(record.kind);
        return found;
    }
};

TEST_F(SimulatedAdNetworkTest, LoadsEndAsTheSettingsSay) {
    struct Case {
        const char* what;
        double fill;
        double networkErrors;
        bool offline;
        Kind answer;
        std::optional<AdErrorCode> error;
    };
    // The last two cases keep fill at 1, so an ad would be there to serve; the error rate or being
    // offline has to win over it.
    const Case cases[] = {
        {"filled", 1, 0, false, Kind::Fill, std::nullopt},
        {"no fill", 0, 0, false, Kind::NoFill, AdErrorCode::NoFill},
        {"network error", 1, 1, false, Kind::NetworkError, AdErrorCode::NetworkError},
        {"offline", 1, 0, true, Kind::NetworkError, AdErrorCode::NetworkError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AdServicesSettings settings = testing_support::quickAdServices();
        settings.network.format(AdFormat::Interstitial).fill = c.fill;
        settings.network.format(AdFormat::Interstitial).networkErrors = c.networkErrors;
        settings.network.offline = c.offline;
        adnet::SimulatedAdNetwork& network = start(settings);
        Heard heard;
        bool gotAd = false;
        std::optional<adnet::AdError> gotError;
        network.loadInterstitial("unit-i", {}, [&](auto ad, auto error) {
            gotAd = ad != nullptr;
            gotError = error;
            heard.note("answer");
        });
        seconds(0.5);
        // Exactly one answer per load: a second callback would make the count 2.
        ASSERT_EQ(heard.count(), 1u);
        EXPECT_TRUE(heard.offMainThread);
        // An ad and an error exclude each other, so an ad is expected just when the case names no
        // error.
        EXPECT_EQ(gotAd, !c.error);
        // Reduces the error to its code so that "no error" and "this error" can be compared in one
        // step.
        EXPECT_EQ(gotError ? std::optional(gotError->code) : std::nullopt, c.error);
        EXPECT_EQ(kinds(network), (std::vector<Kind>{Kind::Request, c.answer}));
        EXPECT_EQ(network.records().back().unitId, "unit-i");
    }
}

TEST_F(SimulatedAdNetworkTest, ALoadIsAnsweredWhenItsLatencyHasPassedInRealTime) {
    engine::AdServicesSettings settings = testing_support::quickAdServices();
    settings.network.format(AdFormat::Rewarded).latencyMs = 500;
    adnet::SimulatedAdNetwork& network = start(settings);
    engine::Time::setTimeScale(0);  // real time still runs
    bool answered = false;
    network.loadRewarded("unit", {}, [&](auto, auto) { answered = true; });
    seconds(0.48);
    EXPECT_FALSE(answered);
    // The latency is 500 ms: at 0.48 s nothing has come, and at 0.52 s the answer has, even though
    // game time stands still.
    seconds(0.04);
    EXPECT_TRUE(answered);
}

TEST_F(SimulatedAdNetworkTest, TheSameSeedGivesTheSameAnswers) {
    // Starts a network with the given seed, loads 30 banners and returns what happened and when.
    // Half of the loads should fill and the delay varies by up to 300 ms, so the seed has both
    // outcomes and times to decide.
    auto answers = [&](std::uint64_t seed) {
        engine::AdServicesSettings settings = testing_support::quickAdServices();
        settings.network.seed = seed;
        settings.network.format(AdFormat::Banner).fill = 0.5;
        settings.network.format(AdFormat::Banner).jitterMs = 300;
        adnet::SimulatedAdNetwork& network = start(settings);
        // Holds the banner views until the records have been read, so none is released while its
        // load is under way.
        std::vector<std::shared_ptr<adnet::BannerView>> views;
        for (int i = 0; i < 30; ++i) {
            views.push_back(
                network.createBannerView("unit", adnet::AdSize::banner(), adnet::AdPosition::Top));
            views.back()->load({});
        }
        seconds(1);
        std::vector<std::pair<Kind, long>> seen;  // milliseconds after the first
        const auto records = network.records();
        // Times are taken from the first record and rounded to milliseconds, so a run's starting
        // time and tiny floating-point differences do not make equal runs look different.
        for (const auto& record : records)
            seen.emplace_back(record.kind,
                              std::lround((record.time - records.front().time) * 1000));
        return seen;
    };
    const auto first = answers(7);
    EXPECT_EQ(first, answers(7));
    EXPECT_NE(first, answers(8));
    // At least one load must go unfilled; otherwise the comparison would say little about how the
    // seed decides the outcome.
    EXPECT_NE(std::count_if(first.begin(), first.end(),
                            [](const auto& seen) { return seen.first == Kind::NoFill; }),
              0);
}

TEST_F(SimulatedAdNetworkTest, AShownRewardedAdRunsItsWholeShowInOrderOnce) {
    engine::AdServicesSettings settings = testing_support::quickAdServices();
    adnet::FormatSettings& rewarded = settings.network.format(AdFormat::Rewarded);
    rewarded.showSeconds = 4;
    // A rate of 1 makes the click certain, so the expected list of events is fixed.
    rewarded.clicks = 1;
    rewarded.revenueMicros = 9000;
    rewarded.reward = {25, "coins"};
    adnet::SimulatedAdNetwork& network = start(settings);
    const auto ad = loadRewarded(network);
    ASSERT_TRUE(ad);
    Heard heard;
    // The handlers have to be set before show(), or the first events of the show would have no one
    // to hear them.
    ad->setEvents(listenTo(heard));
    ASSERT_TRUE(ad->canShowAd());
    ad->show([&](const adnet::Reward& reward) {
        heard.note("earned " + std::to_string(static_cast<int>(reward.amount)) + " " + reward.type);
    });
    // The ad is used up as soon as show() is called, not when it closes.
    EXPECT_FALSE(ad->canShowAd());
    // The show lasts 4 s. At 3.9 s it has opened, counted, paid and been clicked, but the reward
    // and the closing are still to come; another 0.2 s brings both.
    seconds(3.9);
    EXPECT_EQ(heard.all(),
              (std::vector<std::string>{"opened", "impression", "paid 9000 USD", "clicked"}));
    seconds(0.2);
    EXPECT_EQ(heard.all().back(), "closed");
    // Index 4 is the fifth event, right before "closed": the reward is given before the ad closes.
    EXPECT_EQ(heard.all()[4], "earned 25 coins");
    EXPECT_TRUE(heard.offMainThread);

    // An ad can be shown once; a second show() is answered with a failure event, not with silence.
    ad->show({});
    seconds(0.1);
    EXPECT_EQ(heard.all().back(), "failed " + std::to_string(int(AdErrorCode::AdNotReady)));
    const auto records = kinds(network);
    // Skips the first two records, which belong to the load. The payment is heard as an event but
    // has no record in this list.
    EXPECT_EQ(std::vector<Kind>(records.begin() + 2, records.end()),
              (std::vector<Kind>{Kind::Opened, Kind::Impression, Kind::Click, Kind::Reward,
                                 Kind::Closed, Kind::ShowFailed}));
}

TEST_F(SimulatedAdNetworkTest, ALoadedAdExpiresUnshownAndThenFailsToShow) {
    engine::AdServicesSettings settings = testing_support::quickAdServices();
    settings.network.format(AdFormat::Rewarded).expiryMinutes = 1;
    adnet::SimulatedAdNetwork& network = start(settings);
    const auto ad = loadRewarded(network);
    ASSERT_TRUE(ad);
    seconds(59);
    EXPECT_TRUE(ad->canShowAd());
    // The ad expires after 60 s. It can still be shown at 59 s, and at 60.5 s it cannot.
    seconds(1.5);
    EXPECT_FALSE(ad->canShowAd());
    // The expiry is recorded when its time comes, before anyone tries to show the ad.
    EXPECT_EQ(network.records().back().kind, Kind::Expired);
    Heard heard;
    ad->setEvents(listenTo(heard));
    ad->show({});
    seconds(0.1);
    EXPECT_EQ(heard.all(),
              (std::vector<std::string>{"failed " + std::to_string(int(AdErrorCode::AdNotReady))}));
    // The error code is the same as for an ad already shown, so the detail text is what tells the
    // two apart.
    EXPECT_EQ(network.records().back().detail, "The ad has expired.");
}

TEST_F(SimulatedAdNetworkTest, AShowThatFailsToOpenAndADestroyedAdSayWhatTheyShould) {
    engine::AdServicesSettings settings = testing_support::quickAdServices();
    // Every show in this test fails to open, which is reported as ShowFailed, unlike the
    // AdNotReady of an ad that is used up or expired.
    settings.network.format(AdFormat::Rewarded).openFailures = 1;
    adnet::SimulatedAdNetwork& network = start(settings);
    const auto failing = loadRewarded(network);
    Heard heard;
    failing->setEvents(listenTo(heard));
    failing->show({});
    seconds(0.1);
    EXPECT_EQ(heard.all(),
              (std::vector<std::string>{"failed " + std::to_string(int(AdErrorCode::ShowFailed))}));

    const auto destroyed = loadRewarded(network);
    Heard silent;
    destroyed->setEvents(listenTo(silent));
    destroyed->destroy();
    EXPECT_FALSE(destroyed->canShowAd());
    destroyed->show({});
    seconds(0.1);
    // Even the failure that this network gives to every show is not heard: a destroyed ad sends
    // nothing.
    EXPECT_TRUE(silent.all().empty());
}

TEST_F(SimulatedAdNetworkTest, ABannerRecordsItsImpressionTheFirstTimeItsAdIsOnScreen) {
    engine::AdServicesSettings settings = testing_support::quickAdServices();
    settings.network.format(AdFormat::Banner).revenueMicros = 150;
    adnet::SimulatedAdNetwork& network = start(settings);
    const auto view = network.createBannerView("unit-b", adnet::AdSize::mediumRectangle(),
                                               adnet::AdPosition::BottomLeft);
    Heard heard;
    adnet::BannerViewEvents events;
    events.loaded = [&] { heard.note("loaded"); };
    events.loadFailed = [&](const adnet::AdError&) { heard.note("load failed"); };
    events.paid = [&](const adnet::AdValue&) { heard.note("paid"); };
    events.impressionRecorded = [&] { heard.note("impression"); };
    view->setEvents(events);
    EXPECT_TRUE(view->isVisible());
    view->load({});
    view->load({});  // the newer load is the one answered
    // Hidden before the answer arrives, the banner still loads, but an ad that nobody can see
    // yields no impression and no payment.
    view->hide();
    seconds(0.2);
    EXPECT_EQ(heard.all(), (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(view->hasAd());
    // The loaded ad is now on screen for the first time, which brings the impression and its
    // payment.
    view->show();
    view->setPosition(adnet::AdPosition::Center);
    seconds(0.1);
    // Hiding and showing the same ad again must not count it twice, so the list still ends with
    // one "paid".
    view->hide();
    view->show();
    seconds(0.1);
    EXPECT_EQ(heard.all(), (std::vector<std::string>{"loaded", "impression", "paid"}));
    EXPECT_EQ(view->position(), adnet::AdPosition::Center);
    view->destroy();
    view->load({});
    seconds(0.2);
    // The load after destroy() is not answered, so the count stays at the three events heard
    // before, and Destroyed remains the last record.
    EXPECT_EQ(heard.count(), 3u);
    EXPECT_EQ(network.records().back().kind, Kind::Destroyed);
}

TEST_F(SimulatedAdNetworkTest, StartUpReportsEveryAdapterAndNoneIsReadyOffline) {
    for (const bool offline : {false, true}) {
        engine::AdServicesSettings settings = testing_support::quickAdServices();
        settings.network.offline = offline;
        // The adapters are given out of order and the report is expected by name. Beta.Partner is
        // set up as not ready, so it stays so in both rounds, while the other two are ready only
        // online.
        settings.network.adapters = {{"Zeta.MobileAds", true, 10},
                                     {"Alpha.ExampleClass", true, 20},
                                     {"Beta.Partner", false, 0}};
        adnet::SimulatedAdNetwork& network = start(settings);
        std::vector<std::pair<std::string, bool>> report;
        network.initialize([&](const adnet::InitializationStatus& status) {
            for (const auto& [name, adapter] : status.adapters)
                report.emplace_back(name, adapter.state == adnet::AdapterStatus::State::Ready);
        });
        seconds(0.2);
        EXPECT_EQ(report,
                  (std::vector<std::pair<std::string, bool>>{{"Alpha.ExampleClass", !offline},
                                                             {"Beta.Partner", false},
                                                             {"Zeta.MobileAds", !offline}}));
    }
}

TEST_F(SimulatedAdNetworkTest, FullScreenContentSendsTheGameToTheBackgroundUntilItCloses) {
    std::vector<bool> covered;
    engine::AdServicesSettings settings = testing_support::quickAdServices();
    settings.network.format(AdFormat::Interstitial).showSeconds = 2;
    // Builds the services directly, not through start(), because this test has to supply its own
    // covered callback.
    adServices.emplace(engine::AdServicesDef{
        .settings = settings,
        .clock = engine.virtualClock(),
        .record = {},
        .covered = [&](bool on) { covered.push_back(on); },
    });
    std::shared_ptr<adnet::InterstitialAd> ad;
    adServices->network.loadInterstitial("unit", {}, [&](auto loaded, auto) { ad = loaded; });
    seconds(0.2);
    ASSERT_TRUE(ad);
    ad->show();
    seconds(1);
    EXPECT_EQ(covered, (std::vector<bool>{true}));
    // 2.1 s after show() the 2 s ad has closed, and the callback has reported the game uncovered
    // once.
    seconds(1.1);
    EXPECT_EQ(covered, (std::vector<bool>{true, false}));
}

// Live pace: the network's threads run beside the main thread's frames.
TEST_F(SimulatedAdNetworkTest, ThreadsAnswerEveryLoadOffTheMainThreadWhileFramesRun) {
    engine::AdServicesSettings settings = testing_support::quickAdServices();
    for (adnet::FormatSettings& format : settings.network.formats) format.latencyMs = 0;
    settings.network.threads = 4;
    adnet::SimulatedAdNetwork& network = startServices(settings, false).network;
    constexpr int kLoads = 400;
    Heard heard;
    // Counts jobs that were passed back to the main thread. They run only as frames go by, so the
    // loop below keeps running frames until all have come through.
    std::atomic<int> postedRan{0};
    for (int i = 0; i < kLoads; ++i) {
        network.loadInterstitial("unit", {}, [&](auto, auto) {
            // Noted before the job is posted, so once every posted job has run, every answer is
            // already in heard.
            heard.note("answer");
            network.runOnMainThread([&] { ++postedRan; });
        });
    }
    while (postedRan < kLoads) frames(1);
    EXPECT_EQ(heard.count(), static_cast<std::size_t>(kLoads));
    EXPECT_TRUE(heard.offMainThread);
}

}  // namespace
