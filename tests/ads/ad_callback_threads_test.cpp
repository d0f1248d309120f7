#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "platform/engine/scenes.h"
#include "support/ad_formats_test.h"
#include "support/counting_ad_network.h"

namespace Fennwick_Mediation {
namespace {

using adnet::AdFormat;

// The package over the simulated network at live pace: the network's threads
// call back while the main thread runs frames.
class AdCallbackThreadsTest : public testing_support::AdFormatsTest {
  protected:
    AdCallbackThreadsTest() {
        settings.network.threads = 4;
        settings.network.startupLatencyMs = 0;
        for (adnet::FormatSettings& format : settings.network.formats) {
            format.latencyMs = 0;
            format.showSeconds = 0;
            format.clicks = 1;
            format.networkErrors = 0.05;
            format.openFailures = 0.05;
        }
        settings.remoteConfig.latencyMs = 0;
        settings.consent.latencyMs = 0;
        settings.consent.answerSeconds = 0;
    }

    // The grants each rewarded show request received, by request.
    struct Grants {
        std::map<int, int> byRequest;
        bool onMainThread = true;
        int total = 0;
    };
    RewardUserDelegate grantTo(Grants& grants, int request) {
        return [&grants, request, main = std::this_thread::get_id()] {
            ++grants.byRequest[request];
            ++grants.total;
            grants.onMainThread = grants.onMainThread && std::this_thread::get_id() == main;
        };
    }
};

// 100 000 callbacks from four network threads while frames run. Rewarded shows
// are asked for one at a time, as a covered game would: every one that opens
// grants exactly once, on the main thread; one that fails to open grants nothing.
TEST_F(AdCallbackThreadsTest, EveryShownRewardedAdGrantsExactlyOnceOnTheMainThread) {
    constexpr long kCallbacks = 100000;
    startServices(settings, false);
    testing_support::CountingAdNetwork counting(adServices->network);
    engine::ServiceInstall<adnet::AdNetwork> install(counting);
    engine::scenes::loadAsync(bootScene);
    frames(1);
    admob = Admob::Instance.get();
    ASSERT_NE(admob, nullptr);

    Grants grants;
    std::map<AdFormat, int> asked{{AdFormat::Rewarded, 0}, {AdFormat::RewardedInterstitial, 0}};
    int requests = 0;
    bool videoNext = true;
    const auto settled = [&] {
        return counting.showsEnded(AdFormat::Rewarded) == asked[AdFormat::Rewarded] &&
               counting.showsEnded(AdFormat::RewardedInterstitial) ==
                   asked[AdFormat::RewardedInterstitial];
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (counting.callbacks() < kCallbacks && std::chrono::steady_clock::now() < deadline) {
        frames(1);
        if (admob->checkInterstitialAD()) {
            admob->showInterstitialAD();
        } else {
            admob->loadInterstitialAD();
        }
        admob->loadRewardVideoAD();
        admob->loadRewardInt();
        if (!settled()) continue;
        if (videoNext && admob->checkRewardAD()) {
            admob->showRewardVideo(grantTo(grants, ++requests));
            ++asked[AdFormat::Rewarded];
            videoNext = false;
        } else if (!videoNext && admob->checkRewardIntAD()) {
            admob->showRewardInt(grantTo(grants, ++requests));
            ++asked[AdFormat::RewardedInterstitial];
            videoNext = true;
        }
    }
    // Let what is under way finish.
    while (!settled() && std::chrono::steady_clock::now() < deadline) frames(1);
    frames(2);

    ASSERT_GE(counting.callbacks(), kCallbacks);
    EXPECT_TRUE(counting.allOffTheMainThread());
    const int failed = counting.showsFailed(AdFormat::Rewarded) +
                       counting.showsFailed(AdFormat::RewardedInterstitial);
    EXPECT_GT(requests, 1000);
    EXPECT_EQ(grants.total, requests - failed);
    EXPECT_EQ(admob->rewardsDelivered(), grants.total);
    EXPECT_TRUE(grants.onMainThread);
    for (const auto& [request, times] : grants.byRequest) {
        if (times != 1) ADD_FAILURE() << "request " << request << " granted " << times << " times";
    }
    EXPECT_GT(records(Kind::Opened, AdFormat::Interstitial), 1000);
    // The threads stop before the counting network they call through goes.
    adServices.reset();
}

}  // namespace
}  // namespace Fennwick_Mediation
