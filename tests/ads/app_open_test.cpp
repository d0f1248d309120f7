#include "ads/Fw_appOpenHandler.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/ad_formats_test.h"

namespace Fennwick_Mediation {
namespace {

using adnet::AdFormat;

class FennwickAppOpenTest : public testing_support::AdFormatsTest {
  protected:
    static constexpr double kLifetime = Fw_appOpenHandler::AdLifetimeSeconds;

    // The ad loaded, and the two small banners up as the menus leave them.
    void loadWithBannersUp() {
        start();
        appOpen->LoadAppOpenAd();
        seconds(0.2);
        admob->showBanner1();
        admob->showBanner2();
    }
    // The player leaves the game and comes back `away` seconds later.
    void leaveAndReturn(double away = 1) {
        services.application.pause();
        engine.advance(away);
        services.application.resume();
    }
    bool bannersUp() const {
        return admob->SmallBanner_L_Medium_Ecpm->isVisible() &&
               admob->SmallBanner_R_Medium_Ecpm->isVisible();
    }
    int opened() const { return records(Kind::Opened, AdFormat::AppOpen); }
    int requested() const { return records(Kind::Request, AdFormat::AppOpen); }
};

// Back an hour later: the ad is shown over the hidden banners; when it closes
// they come back and the next ad is loaded.
TEST_F(FennwickAppOpenTest, AReturnShowsTheAdWithTheBannersOutOfTheWay) {
    format(AdFormat::AppOpen).showSeconds = 5;
    loadWithBannersUp();
    leaveAndReturn(3600);
    EXPECT_TRUE(log.contains("Showing app open ad."));
    EXPECT_FALSE(admob->SmallBanner_L_Medium_Ecpm->isVisible());
    EXPECT_FALSE(admob->SmallBanner_R_Medium_Ecpm->isVisible());
    frames(1);
    EXPECT_EQ(opened(), 1);
    seconds(5.1);
    EXPECT_TRUE(bannersUp());
    EXPECT_EQ(requested(), 2);
    EXPECT_TRUE(log.contains("App open ad full screen content closed."));
    seconds(0.2);
    EXPECT_TRUE(appOpen->IsAdAvailable());
}

// Kept 4 hours on the clock that only moves forward; whatever the player does
// to the device's local time does not move it.
TEST_F(FennwickAppOpenTest, TheAdIsOfferedForFourHoursWhateverTheLocalTimeSays) {
    struct Case {
        const char* what;
        double away;
        std::chrono::hours localShift;
        bool shown;
    };
    const Case cases[] = {
        {"just under 4 h", kLifetime - 1, std::chrono::hours(0), true},
        {"4 h", kLifetime, std::chrono::hours(0), false},
        {"1 h, the clock set 5 h on", 3600, std::chrono::hours(5), true},
        {"5 h, the clock set 5 h back", 5 * 3600, std::chrono::hours(-5), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        loadWithBannersUp();
        adServices->wallClock.setLocalTimeOffset(c.localShift);
        leaveAndReturn(c.away);
        frames(1);
        EXPECT_EQ(opened(), c.shown ? 1 : 0);
        EXPECT_EQ(bannersUp(), !c.shown);
        // An ad kept its 4 hours unshown makes way for a fresh one.
        EXPECT_EQ(requested(), 2 - c.shown);
        engine::destroyImmediate(admob->gameObject());
        testing_support::resetAdPackage();
    }
}

// Back from a full-screen ad the game showed itself: no app-open ad, and the
// return after that may show one again.
TEST_F(FennwickAppOpenTest, AReturnFromTheGamesOwnAdShowsNothingButTheNextReturnDoes) {
    format(AdFormat::Interstitial).showSeconds = 1;
    loadWithBannersUp();
    loadInterstitial();
    admob->showInterstitialAD();
    EXPECT_TRUE(appOpen->AdShowing);
    leaveAndReturn(1.5);  // the interstitial's time on screen
    EXPECT_FALSE(appOpen->AdShowing);
    frames(1);
    EXPECT_EQ(opened(), 0);
    leaveAndReturn();
    frames(1);
    EXPECT_EQ(opened(), 1);
}

TEST_F(FennwickAppOpenTest, WithoutAReadyAdAShowOnlySaysSo) {
    start();
    appOpen->ShowAppOpenAd();
    EXPECT_TRUE(log.contains("App open ad is not ready yet."));
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
    leaveAndReturn();
    frames(1);
    EXPECT_EQ(requested(), 0);
}

TEST_F(FennwickAppOpenTest, AFailedLoadWaitsAndAFailedOpeningLoadsAgain) {
    format(AdFormat::AppOpen).fill = 0;
    start();
    appOpen->LoadAppOpenAd();
    seconds(0.2);
    EXPECT_TRUE(
        log.contains("app open ad failed to load an ad with error : No fill: no ad to show."));
    leaveAndReturn();
    seconds(1);
    EXPECT_EQ(requested(), 1);

    testing_support::resetAdPackage();
    engine::destroyImmediate(admob->gameObject());
    format(AdFormat::AppOpen).fill = 1;
    format(AdFormat::AppOpen).openFailures = 1;
    loadWithBannersUp();
    leaveAndReturn();
    frames(2);
    EXPECT_TRUE(log.contains("App open ad failed to open full screen content with error : "));
    EXPECT_EQ(requested(), 2);
}

}  // namespace
}  // namespace Fennwick_Mediation
