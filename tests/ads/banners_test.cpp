#include <gtest/gtest.h>

#include <string>

#include "ads/RectBannerHandler.h"
#include "support/ad_formats_test.h"

namespace Fennwick_Mediation {
namespace {

using adnet::AdFormat;
using adnet::AdPosition;

class FennwickAdmobBannersTest : public testing_support::AdFormatsTest {
  protected:
    adnet::BannerView& first() const { return *admob->SmallBanner_L_Medium_Ecpm; }
    adnet::BannerView& second() const { return *admob->SmallBanner_R_Medium_Ecpm; }
    adnet::BannerView& medium() const { return *admob->MediumBannerMediumEcpm; }
};

// Each view is made and loaded hidden at the start-up, at its size.
TEST_F(FennwickAdmobBannersTest, TheStartUpLoadsEveryBannerHidden) {
    start();
    struct Case {
        const char* name;
        adnet::BannerView& view;
        adnet::AdSize size;
        AdsLoadingStatus status;
        bool loaded;
    };
    const Case cases[] = {
        {"first", first(), adnet::AdSize::banner(), Admob::smallBanner_Status,
         Admob::isSmallBannerLoadedFirst},
        {"second", second(), adnet::AdSize::banner(), Admob::small2ndBanner_Status,
         Admob::isSmallBannerLoadedSecond},
        {"medium", medium(), adnet::AdSize::mediumRectangle(), Admob::bigBanner_Status,
         Admob::isMediumBannerLoaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.view.hasAd());
        EXPECT_FALSE(c.view.isVisible());
        EXPECT_EQ(c.view.size(), c.size);
        EXPECT_EQ(c.status, AdsLoadingStatus::Loaded);
        EXPECT_TRUE(c.loaded);
    }
    EXPECT_EQ(medium().position(), AdPosition::BottomLeft);
    // Loaded once: the second start-up report asks for none of them again.
    EXPECT_EQ(records(Kind::Request, AdFormat::Banner), 3);
    EXPECT_EQ(sent("Fw_Admob_MB_Loaded_M_Ecpm"), 1);
    EXPECT_EQ(records(Kind::Impression, AdFormat::Banner), 0);
}

// Shown at their anchors, hidden again; the medium banner at the anchor each show names.
TEST_F(FennwickAdmobBannersTest, ShowsPutTheBannersAtTheirAnchorsAndHidesTakeThemAway) {
    start();
    for (int anchor = 0; anchor <= 6; ++anchor) {
        SCOPED_TRACE(anchor);
        const auto at = static_cast<AdPosition>(anchor);
        admob->banner1_Position = at;
        admob->banner2_Position = at;
        admob->showBanner1();
        admob->showBanner2();
        admob->showBigBannerAD(at);
        for (adnet::BannerView* view : {&first(), &second(), &medium()}) {
            EXPECT_TRUE(view->isVisible());
            EXPECT_EQ(view->position(), at);
        }
        admob->hideBanner1();
        admob->hideBanner2();
        admob->hideBigBanner();
        for (adnet::BannerView* view : {&first(), &second(), &medium()})
            EXPECT_FALSE(view->isVisible());
    }
    EXPECT_TRUE(log.contains("FW_ >> FirstBanner_Medium_Ecpm_Show"));
    EXPECT_TRUE(log.contains("FW_SecondBanner_Medium__Ecpm_Show"));
    EXPECT_EQ(sent("Fw_Admob_MB_ShowCall_M_Ecpm"), 7);
    frames(2);
    EXPECT_EQ(records(Kind::Impression, AdFormat::Banner), 3);  // one each, the first time up
}

// The ads switch off, or the network not started: a show only hides.
TEST_F(FennwickAdmobBannersTest, AShowThatIsRefusedStillHidesTheSmallBanner) {
    settings.remoteConfig.values["ServerAds"] = "false";
    start();
    admob->ServerAds = true;
    admob->showBanner2();
    ASSERT_TRUE(second().isVisible());
    admob->ServerAds = false;
    log.clear();
    admob->showBanner2();
    admob->showBigBannerAD(AdPosition::Center);
    EXPECT_FALSE(second().isVisible());
    EXPECT_FALSE(medium().isVisible());
    EXPECT_TRUE(log.contains("FW_Admob:smallBanner:Hide_M_Ecpm"));
    EXPECT_FALSE(log.contains("FW_SecondBanner_Medium__Ecpm_Show"));
}

// Offline at the start-up there are no views; back online, the first show
// loads one, which a later show puts up.
TEST_F(FennwickAdmobBannersTest, AShowWithNoViewLoadsOneForTheNextShow) {
    startServices(settings);
    services.application.setInternetReachability(engine::NetworkReachability::NotReachable);
    engine::scenes::loadAsync(bootScene);
    seconds(1.5);
    admob = Admob::Instance.get();
    ASSERT_TRUE(admob->admobInitialized());
    EXPECT_EQ(admob->SmallBanner_L_Medium_Ecpm, nullptr);
    services.application.setInternetReachability(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    admob->showBanner1();
    ASSERT_NE(admob->SmallBanner_L_Medium_Ecpm, nullptr);
    seconds(0.2);
    EXPECT_TRUE(first().hasAd());
    EXPECT_FALSE(first().isVisible());
    admob->showBanner1();
    EXPECT_TRUE(first().isVisible());
}

// A small banner whose request is still out when the second start-up report
// comes is asked for again with a fresh view; the old view is destroyed, so
// its answer is never heard.
TEST_F(FennwickAdmobBannersTest, AReplacedViewIsDestroyedAndItsAnswerUnheard) {
    format(AdFormat::Banner).latencyMs = 1000;
    settings.remoteConfig.latencyMs = 0;
    startServices(settings);
    engine::scenes::loadAsync(bootScene);
    seconds(0.4);  // the first report's views are loading; the second report is in
    admob = Admob::Instance.get();
    EXPECT_EQ(records(Kind::Request, AdFormat::Banner), 6);  // each one again
    EXPECT_EQ(records(Kind::Destroyed, AdFormat::Banner), 3);
    seconds(1.5);
    EXPECT_EQ(records(Kind::Fill, AdFormat::Banner), 3);  // the old views' answers are dropped
    EXPECT_TRUE(first().hasAd());
    EXPECT_TRUE(second().hasAd());
    EXPECT_EQ(log.count("FW_FirstSmallBanner_M_Loaded_Ecpm"), 1);
}

TEST_F(FennwickAdmobBannersTest, AFailedLoadLeavesTheBannerUnloaded) {
    format(AdFormat::Banner).fill = 0;
    start();
    EXPECT_EQ(Admob::smallBanner_Status, AdsLoadingStatus::NoInventory);
    EXPECT_EQ(Admob::small2ndBanner_Status, AdsLoadingStatus::NoInventory);
    EXPECT_EQ(Admob::bigBanner_Status, AdsLoadingStatus::NotLoaded);
    EXPECT_FALSE(admob->checkSmallFirstBannerAD());
    EXPECT_FALSE(admob->checkSmallSecondBannedAD());
    EXPECT_FALSE(admob->checkBigBannerAD());
    EXPECT_EQ(sent("Fw_Admob_MB_NoInventory_M_Ecpm"), 2);  // once per start-up report
    EXPECT_TRUE(log.contains("FW_FirstSmallBanner_M_Fail_Ecpm"));
    EXPECT_TRUE(log.contains("FW_2ndSmallBanner_M_Failed_Ecpm"));
    EXPECT_EQ(log.count(engine::log::Level::Error), 2);  // the first banner's failure lines
}

// A panel carrying the medium banner puts it up in place of the first small one.
TEST_F(FennwickAdmobBannersTest, TheMediumBannerPanelSwapsTheBannersWhileItIsUp) {
    start();
    admob->showBanner1();
    engine::GameObject& panel = engine::createObject("Panel");
    panel.setActive(false);
    panel.addComponent<RectBannerHandler>();
    panel.setActive(true);
    EXPECT_TRUE(medium().isVisible());
    EXPECT_EQ(medium().position(), AdPosition::BottomLeft);
    EXPECT_FALSE(first().isVisible());
    panel.setActive(false);
    EXPECT_FALSE(medium().isVisible());
    EXPECT_TRUE(first().isVisible());
}

}  // namespace
}  // namespace Fennwick_Mediation
