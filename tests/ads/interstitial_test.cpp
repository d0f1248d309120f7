#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Fennwick_Logger.h"
#include "support/ad_formats_test.h"

namespace Fennwick_Mediation {
namespace {

using adnet::AdFormat;

class FennwickAdmobInterstitialTest : public testing_support::AdFormatsTest {};

// The slot through one load and one show, as each step reaches the main thread.
TEST_F(FennwickAdmobInterstitialTest, TheSlotFollowsEachStepOfALoadAndAShow) {
    format(AdFormat::Interstitial).showSeconds = 1;
    start();
    EXPECT_EQ(Admob::interstitial_Status, AdsLoadingStatus::NotLoaded);
    admob->loadInterstitialAD();
    EXPECT_EQ(Admob::interstitial_Status, AdsLoadingStatus::Loading);
    admob->loadInterstitialAD();  // in flight: no second request
    EXPECT_EQ(sent("Fw_Admob_iAd_LoadRequest_H_Ecpm"), 1);
    seconds(0.2);
    ASSERT_TRUE(admob->checkInterstitialAD());
    EXPECT_EQ(Admob::interstitial_Status, AdsLoadingStatus::Loading);  // until the impression
    const std::shared_ptr<adnet::InterstitialAd> shown = admob->Interstitial_High_Ecpm;

    admob->showInterstitialAD();
    EXPECT_TRUE(appOpen->AdShowing);
    frames(2);
    // Opened, then the impression: the network reports them in that order.
    EXPECT_EQ(Admob::interstitial_Status, AdsLoadingStatus::Loaded);
    seconds(1.1);
    EXPECT_EQ(Admob::interstitial_Status, AdsLoadingStatus::NotLoaded);
    // The closed ad is destroyed and let go: nothing can use it any more.
    EXPECT_EQ(admob->Interstitial_High_Ecpm, nullptr);
    EXPECT_FALSE(shown->canShowAd());

    const std::vector<std::string> expected{
        "Fw_Admob_iAd_LoadRequest_H_Ecpm",
        Fennwick_Logger::Fw_EventText("FW_Interstitial ad loaded with response : " +
                                      shown->responseInfo().description()),
        "Fw_Admob_iAd_WillDisplay_H_Ecpm",
        "FW_Interstitial ad full screen content opened.",
        "FW_Interstitial ad recorded an impression.",
        "FW_Interstitial ad paid 1000 USD.",
        "Fw_Admob_iAd_Displayed_H_Ecpm",
        "Fw_Admob_iAd_Loaded_H_Ecpm",
        "FW_Interstitial ad full screen content closed.",
        "Fw_Admob_iAd_Closed_H_Ecpm"};
    std::vector<std::string> interstitial;
    for (const std::string& name : namedEvents())
        if (name.starts_with("Fw_Admob_iAd") || name.starts_with("FW_Interstitial"))
            interstitial.push_back(name);
    EXPECT_EQ(interstitial, expected);

    admob->loadInterstitialAD();  // a new load is accepted again
    EXPECT_EQ(sent("Fw_Admob_iAd_LoadRequest_H_Ecpm"), 2);
}

// The ways a load or a show can end, each leaving the slot open for the next load.
TEST_F(FennwickAdmobInterstitialTest, AFailedLoadOrOpeningLeavesNoInventoryAndTheNextLoadGoes) {
    struct Case {
        const char* what;
        double fill;
        double openFailures;
        const char* event;
    };
    const Case cases[] = {
        {"no fill", 0, 0,
         "FW_Interstitial ad failed to load an ad with error : No fill: no ad to show."},
        {"failed opening", 1, 1, "Fw_Admob_iAd_NoInventery_H_Ecpm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        format(AdFormat::Interstitial).fill = c.fill;
        format(AdFormat::Interstitial).openFailures = c.openFailures;
        start();
        loadInterstitial();
        admob->showInterstitialAD();
        frames(2);
        EXPECT_EQ(Admob::interstitial_Status, AdsLoadingStatus::NoInventory);
        EXPECT_EQ(sent(c.event), 1);
        // No secondary network has started: the interstitials stay with the primary one.
        EXPECT_TRUE(Admob::Interstitial_HighEcpm);
        EXPECT_FALSE(Admob::VeltroAds);
        admob->loadInterstitialAD();
        EXPECT_EQ(sent("Fw_Admob_iAd_LoadRequest_H_Ecpm"), 2);
        EXPECT_EQ(sent("FW_Load_Veltro_Int"), 0);
        engine::destroyImmediate(admob->gameObject());
        testing_support::resetAdPackage();
    }
}

TEST_F(FennwickAdmobInterstitialTest, AnAdThatExpiresUnshownDoesNotHoldTheSlotForEver) {
    format(AdFormat::Interstitial).expiryMinutes = 1;
    start();
    loadInterstitial();
    seconds(61);
    EXPECT_FALSE(admob->checkInterstitialAD());
    EXPECT_EQ(Admob::interstitial_Status, AdsLoadingStatus::Loading);
    admob->loadInterstitialAD();
    EXPECT_EQ(sent("Fw_Admob_iAd_LoadRequest_H_Ecpm"), 2);
    seconds(0.2);
    EXPECT_TRUE(admob->checkInterstitialAD());
}

// The interval: a show is refused while the time since the last permitted
// show is under it (strictly), and each permitted one restarts it, ad or not.
TEST_F(FennwickAdmobInterstitialTest, TheIntervalRefusesEarlyShowsAndRestartsAtEachPermittedOne) {
    struct Case {
        float interval;
        float since;
        bool passes;
    };
    const Case cases[] = {
        {20, 12, false}, {20, 19.99f, false}, {20, 20, true}, {20, 35, true}, {0, 0, true}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.interval) + " after " + std::to_string(c.since));
        log.clear();
        admob->AdFrequency = c.interval;
        admob->CurrentTime = c.since;
        admob->showInterstitialAD();  // no ad loaded: nothing is shown either way
        EXPECT_EQ(log.contains("Frequency Ad Return"), !c.passes);
        EXPECT_FLOAT_EQ(admob->CurrentTime, c.passes ? 0 : c.since);
    }
    EXPECT_EQ(records(Kind::Opened, AdFormat::Interstitial), 0);
}

TEST_F(FennwickAdmobInterstitialTest, WithTheAdsSwitchOffNothingShowsButLoadsGoOn) {
    settings.remoteConfig.values["ServerAds"] = "false";
    start();
    EXPECT_FALSE(admob->ServerAds);
    loadInterstitial();
    ASSERT_TRUE(admob->checkInterstitialAD());
    admob->CurrentTime = 100;
    admob->showInterstitialAD();
    seconds(0.5);
    EXPECT_EQ(records(Kind::Opened, AdFormat::Interstitial), 0);
    EXPECT_NEAR(admob->CurrentTime, 100.5f, 0.01f);
}

// Once a secondary network has started, a failed opening hands interstitials
// over to it; its show-complete report hands them back.
TEST_F(FennwickAdmobInterstitialTest, ASecondaryNetworkTakesOverOnlyOnceItHasStarted) {
    format(AdFormat::Interstitial).openFailures = 1;
    start();
    admob->OnInitializationComplete();
    loadInterstitial();
    EXPECT_EQ(Admob::Int_Veltro.size(), 1u);
    admob->showInterstitialAD();
    frames(2);
    EXPECT_TRUE(Admob::VeltroAds);
    EXPECT_FALSE(Admob::Interstitial_HighEcpm);
    EXPECT_EQ(sent("FW_Load_Veltro_Int"), 1);  // the retry hook, run once

    appOpen->AdShowing = false;
    admob->showInterstitialAD();
    EXPECT_TRUE(appOpen->AdShowing);
    EXPECT_EQ(sent("FW_veltro_interstitial_loaded"), 1);
    admob->OnVeltroAdsShowComplete(admob->Veltro_Interstitial_ID);
    EXPECT_TRUE(Admob::Interstitial_HighEcpm);
    EXPECT_EQ(Admob::interstitial_Status, AdsLoadingStatus::NotLoaded);

    // A failed load of the secondary network leaves nothing loaded.
    admob->OnVeltroAdsAdLoaded(admob->Veltro_Interstitial_ID);
    EXPECT_EQ(Admob::interstitial_Status, AdsLoadingStatus::Loaded);
    admob->OnVeltroAdsFailedToLoad(admob->Veltro_Interstitial_ID, "no fill");
    EXPECT_EQ(Admob::interstitial_Status, AdsLoadingStatus::NoInventory);
    EXPECT_TRUE(Admob::Interstitial_HighEcpm);
    EXPECT_TRUE(
        log.contains("FW_Error loading Ad Unit: Interstitial_Android - Mediation "
                     "(Fennwick_Mediation.Fennwick_Admob) - no fill"));
}

TEST_F(FennwickAdmobInterstitialTest, RepeatedFailedLoadsKeepOneRetryEntry) {
    format(AdFormat::Interstitial).fill = 0;
    start();
    for (int i = 0; i < 5; ++i) loadInterstitial();
    EXPECT_EQ(sent("Fw_Admob_iAd_LoadRequest_H_Ecpm"), 5);
    EXPECT_EQ(Admob::Int_Veltro.size(), 0u);
    admob->loadInterstitialAD();
    EXPECT_EQ(Admob::Int_Veltro.size(), 1u);
}

}  // namespace
}  // namespace Fennwick_Mediation
