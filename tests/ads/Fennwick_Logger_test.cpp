/*
 * Checks what the ad package's logging calls send to analytics and what they write to the log.
 * Each test calls a static logging function, then reads the result on two channels: namedEvents(),
 * the event names that reached the simulated analytics, and the log capture of the fixture. The
 * two are asserted separately because they can differ: a switch may silence the log line while the
 * event still goes out, and the text on each side is not always the same. The log's on/off switch
 * is shared state that outlives a test, so the fixture puts it back.
 */
#include "ads/Fennwick_Logger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Fennwick_Admob.h"
#include "ads/Logger.h"
#include "runtime/engine/log_capture.h"
#include "support/ad_services_test.h"

namespace Fennwick_Mediation {
namespace {

using E = Fw_AdmobEvents;

// The analytics contract of the package, value by value (nullptr: nothing is sent).
struct EventRow {
    // The value passed to Fw_LogSender, written by its enumerator so that renaming or removing one
    // breaks the build here.
    Fw_AdmobEvents value;
    // The integer the enumerator must have. It is spelled out rather than taken from the row's
    // position, so inserting an enumerator in the middle shows up as a mismatch on the rows after
    // it.
    int number;
    // The exact event name expected, or nullptr when the value must cause neither an event nor a
    // log line.
    const char* sent;
};
// Rows stand in numeric order from 0 to 94 without gaps. Names are compared character by
// character, so the spelling is part of the contract: the iAd, rAd and riAd rows say NoInventery,
// the AB and MB rows NoInventory. From 86 on the rewarded interstitial rows are grouped by level
// (displayed, closed, reward for H, then M, then L), unlike the earlier groups, which list H, M
// and L for one event at a time.
const EventRow kEventTable[] = {
    {E::Fw_Initializing, 0, "Fw_AdmobInitializing"},
    {E::Fw_Initialized, 1, "Fw_AdmobInitialized"},
    {E::Fw_LoadInterstitial_High_Ecpm, 2, "Fw_Admob_iAd_LoadRequest_H_Ecpm"},
    {E::Fw_LoadInterstitial_Medium_Ecpm, 3, "Fw_Admob_iAd_LoadRequest_M_Ecpm"},
    {E::Fw_LoadIntersitiatial_Low_Ecpm, 4, "Fw_Admob_iAd_LoadRequest_L_Ecpm"},
    {E::Fw_ShowInterstitial_High_Ecpm, 5, "Fw_Admob_iAd_ShowCall_H_Ecpm"},
    {E::Fw_ShowInterstitial_Medium_Ecpm, 6, "Fw_Admob_iAd_ShowCall_M_Ecpm"},
    {E::Fw_ShowIntersititial_Low_Ecpm, 7, "Fw_Admob_iAd_ShowCall_L_Ecpm"},
    {E::Fw_Interstitial_WillDisplay_High_Ecpm, 8, "Fw_Admob_iAd_WillDisplay_H_Ecpm"},
    {E::Fw_Interstitial_WillDisplay_Medium_Ecpm, 9, "Fw_Admob_iAd_WillDisplay_M_Ecpm"},
    {E::Fw_Interstitial_WillDisplay_Low_Ecpm, 10, "Fw_Admob_iAd_WillDisplay_L_Ecpm"},
    {E::Fw_Interstitial_Displayed_High_Ecpm, 11, "Fw_Admob_iAd_Displayed_H_Ecpm"},
    {E::Fw_Interstilial_Displayed_Medium_Ecpm, 12, "Fw_Admob_iAd_Displayed_M_Ecpm"},
    {E::Fw_Interstital_Displayed_Low_Ecpm, 13, "Fw_Admob_iAd_Displayed_L_Ecpm"},
    {E::Fw_Interstitial_NoInventory_High_Ecpm, 14, "Fw_Admob_iAd_NoInventery_H_Ecpm"},
    {E::Fw_Interstilial_NoInventory_Medium_Ecpm, 15, "Fw_Admob_iAd_NoInventery_M_Ecpm"},
    {E::Fw_Interstitial_NoInventory_Low_Ecpm, 16, "Fw_Admob_iAd_NoInventery_L_Ecpm"},
    {E::Fw_Interstitial_Closed_High_Ecpm, 17, "Fw_Admob_iAd_Closed_H_Ecpm"},
    {E::Fw_Interstitial_Closed_Medium_Ecpm, 18, "Fw_Admob_iAd_Closed_M_Ecpm"},
    {E::Fw_Interstitial_Closed_Low_Ecpm, 19, "Fw_Admob_iAd_Closed_L_Ecpm"},
    {E::Fw_Interstitial_Loaded_High_Ecpm, 20, "Fw_Admob_iAd_Loaded_H_Ecpm"},
    {E::Fw_Interstitial_Loaded_Medium_Ecpm, 21, "Fw_Admob_iAd_Loaded_M_Ecpm"},
    {E::Fw_Interstitial_Loaded_Low_Ecpm, 22, "Fw_Admob_iAd_Loaded_L_Ecpm"},
    {E::Fw_SmallBanner_Load_HighEcpm, 23, "Fw_Admob_AB_LoadRequest_H_Ecpm"},
    {E::Fw_SmallBanner_Load_MediumEcpm, 24, "Fw_Admob_AB_LoadRequest_M_Ecpm"},
    {E::Fw_SmallBanner_Load_LowEcpm, 25, "Fw_Admob_AB_LoadRequest_L_Ecpm"},
    {E::Fw_SmallBanner_Show_HighEcpm, 26, "Fw_Admob_AB_ShowCall_H_Ecpm"},
    {E::Fw_SmallBanner_Show_MediumEcpm, 27, "Fw_Admob_AB_ShowCall_M_Ecpm"},
    {E::Fw_SmallBanner_Show_LowEcpm, 28, "Fw_Admob_AB_ShowCall_L_Ecpm"},
    {E::Fw_SmallBanner_Loaded_HighEcpm, 29, "Fw_Admob_AB_Loaded_H_Ecpm"},
    {E::Fw_SmallBannner_Loaded_MediumEcpm, 30, "Fw_Admob_AB_Loaded_M_Ecpm"},
    {E::Fw_SmallBanner_Loaded_LowEcpm, 31, "Fw_Admob_AB_Loaded_L_Ecpm"},
    {E::Fw_SmallBanner_Displayed_HighEcpm, 32, "Fw_Admob_AB_Displayed_H_Ecpm"},
    {E::Fw_SmallBanner_Displayed_MediumEcpm, 33, "Fw_Admob_AB_Displayed_M_Ecpm"},
    {E::Fw_SmallBanner_Displayed_LowEcpm, 34, "Fw_Admob_AB_Displayed_L_Ecpm"},
    {E::Fw_SmallBanner_NoInventory_HighEcpm, 35, "Fw_Admob_AB_NoInventory_H_Ecpm"},
    {E::Fw_SmallBanner_NoInventory_MediumEcpm, 36, "Fw_Admob_AB_NoInventory_M_Ecpm"},
    {E::Fw_SmallBanner_NoInventory_LowEcpm, 37, "Fw_Admob_AB_NoInventory_L_Ecpm"},
    {E::Fw_MediumBanner_Load_HighEcpm, 38, "Fw_Admob_MB_LoadRequest_H_Ecpm"},
    {E::Fw_MediumBanner_Load_MediumEcpm, 39, "Fw_Admob_MB_LoadRequest_M_Ecpm"},
    {E::Fw_MediumBanner_Load_LowEcpm, 40, "Fw_Admob_MB_LoadRequest_L_Ecpm"},
    {E::Fw_MediumBanner_Show_HighEcpm, 41, "Fw_Admob_MB_ShowCall_H_Ecpm"},
    {E::Fw_MediumBanner_Show_MediumEcpm, 42, "Fw_Admob_MB_ShowCall_M_Ecpm"},
    {E::Fw_MediumBanner_Show_LowEcpm, 43, "Fw_Admob_MB_ShowCall_L_Ecpm"},
    {E::Fw_MediumBanner_Loaded_HighEcpm, 44, "Fw_Admob_MB_Loaded_H_Ecpm"},
    {E::Fw_MediumBanner_Loaded_MediumEcpm, 45, "Fw_Admob_MB_Loaded_M_Ecpm"},
    {E::Fw_MediumBanner_Loaded_LowEcpm, 46, "Fw_Admob_MB_Loaded_L_Ecpm"},
    {E::Fw_MediumBanner_Displayed_HighEcpm, 47, "Fw_Admob_MB_Displayed_H_Ecpm"},
    {E::Fw_MediumBanner_Displayed_MediumEcpm, 48, "Fw_Admob_MB_Displayed_M_Ecpm"},
    {E::Fw_MediumBanner_Displayed_LowEcpm, 49, "Fw_Admob_MB_Displayed_L_Ecpm"},
    {E::Fw_MediumBanner_NoInventory_HighEcpm, 50, "Fw_Admob_MB_NoInventory_H_Ecpm"},
    {E::Fw_MediumBanner_NoInventory_MediumEcpm, 51, "Fw_Admob_MB_NoInventory_M_Ecpm"},
    {E::Fw_MediumBanner_NoInventory_LowEcpm, 52, "Fw_Admob_MB_NoInventory_L_Ecpm"},
    {E::Fw_LoadRewardedVideo_High_Ecpm, 53, "Fw_Admob_rAd_LoadRequest_H_Ecpm"},
    {E::Fw_LoadRewardedVideo_Medium_Ecpm, 54, "Fw_Admob_rAd_LoadRequest_M_Ecpm"},
    {E::Fw_LoadRewardedVideo_Low_Ecpm, 55, "Fw_Admob_rAd_LoadRequest_L_Ecpm"},
    {E::Fw_ShowRewardedVideo_High_Ecpm, 56, "Fw_Admob_rAd_ShowCall_H_Ecpm"},
    {E::Fw_ShowRewardedVideo_Medium_Ecpm, 57, "Fw_Admob_rAd_ShowCall_M_Ecpm"},
    {E::Fw_ShowRewardedVideo_Low_Ecpm, 58, "Fw_Admob_rAd_ShowCall_L_Ecpm"},
    {E::Fw_RewardedVideo_WillDisplay_High_Ecpm, 59, "Fw_Admob_rAd_WillDisplay_H_Ecpm"},
    {E::Fw_RewardedVideo_WillDisplay_Medium_Ecpm, 60, "Fw_Admob_rAd_WillDisplay_M_Ecpm"},
    {E::Fw_RewardedVideo_WillDisplay_Low_Ecpm, 61, "Fw_Admob_rAd_WillDisplay_L_Ecpm"},
    {E::Fw_RewardedVideo_Displayed_High_Ecpm, 62, "Fw_Admob_rAd_Displayed_H_Ecpm"},
    {E::Fw_RewardedVideo_Displayed_Medium_Ecpm, 63, "Fw_Admob_rAd_Displayed_M_Ecpm"},
    {E::Fw_RewardedVideo_Displayed_Low_Ecpm, 64, "Fw_Admob_rAd_Displayed_L_Ecpm"},
    {E::Fw_RewardedVideo_NoInventory_High_Ecpm, 65, "Fw_Admob_rAd_NoInventery_H_Ecpm"},
    {E::Fw_RewardedVideo_NoInventory_Medium_Ecpm, 66, "Fw_Admob_rAd_NoInventery_M_Ecpm"},
    {E::Fw_RewardedVideo_NoInventory_Low_Ecpm, 67, "Fw_Admob_rAd_NoInventery_L_Ecpm"},
    {E::Fw_RewardedVideo_Closed_High_Ecpm, 68, "Fw_Admob_rAd_Closed_H_Ecpm"},
    {E::Fw_RewardedVideo_Closed_Medium_Ecpm, 69, "Fw_Admob_rAd_Closed_M_Ecpm"},
    {E::Fw_RewardedVideo_Closed_Low_Ecpm, 70, "Fw_Admob_rAd_Closed_L_Ecpm"},
    {E::Fw_RewardedVideo_Loaded_High_Ecpm, 71, "Fw_Admob_rAd_Loaded_H_Ecpm"},
    {E::Fw_RewardedVideo_Loaded_Medium_Ecpm, 72, "Fw_Admob_rAd_Loaded_M_Ecpm"},
    {E::Fw_RewardedVideo_Loaded_Low_Ecpm, 73, "Fw_Admob_rAd_Loaded_L_Ecpm"},
    {E::RewardedAdReward_H_ECPM, 74, nullptr},
    {E::RewardedAdReward_M_ECPM, 75, nullptr},
    {E::RewardedAdReward_L_ECPM, 76, nullptr},
    {E::Fw_LoadRewardedInterstitialAd_H_ECPM, 77, "Fw_Admob_riAd_LoadRequest_H_Ecpm"},
    {E::Fw_LoadRewardedInterstitialAd_M_ECPM, 78, "Fw_Admob_riAd_LoadRequest_M_Ecpm"},
    {E::Fw_LoadRewardedInterstitialAd_L_ECPM, 79, "Fw_Admob_riAd_LoadRequest_L_Ecpm"},
    {E::Fw_ShowRewardedInterstitialAd_H_ECPM, 80, "Fw_Admob_riAd_ShowCall_H_Ecpm"},
    {E::Fw_ShowRewardedInterstitialAd_M_ECPM, 81, "Fw_Admob_riAd_ShowCall_M_Ecpm"},
    {E::Fw_ShowRewardedInterstitialAd_L_ECPM, 82, "Fw_Admob_riAd_ShowCall_L_Ecpm"},
    {E::Fw_RewardedInterstitialNoInventory_H_ECPM, 83, "Fw_Admob_riAd_NoInventery_H_Ecpm"},
    {E::Fw_RewardedInterstitialNoInventory_M_ECPM, 84, "Fw_Admob_riAd_NoInventery_M_Ecpm"},
    {E::Fw_RewardedInterstitialNoInventory_L_ECPM, 85, "Fw_Admob_riAd_NoInventery_L_Ecpm"},
    {E::Fw_RewardedInterstitialAdDisplayed_H_ECPM, 86, "Fw_Admob_riAd_Displayed_H_Ecpm"},
    {E::Fw_RewardedInterstitialAdClosed_H_ECPM, 87, "Fw_Admob_riAd_Closed_H_Ecpm"},
    {E::RewardedInterstitialAdReward_H_ECPM, 88, nullptr},
    {E::Fw_RewardedInterstitialAdDisplayed_M_ECPM, 89, "Fw_Admob_riAd_Displayed_M_Ecpm"},
    {E::Fw_RewardedInterstitialAdClosed_M_ECPM, 90, "Fw_Admob_riAd_Closed_M_Ecpm"},
    {E::RewardedInterstitialAdReward_M_ECPM, 91, nullptr},
    {E::Fw_RewardedInterstitialAdDisplayed_L_ECPM, 92, "Fw_Admob_riAd_Displayed_L_Ecpm"},
    {E::Fw_RewardedInterstitialAdClosed_L_ECPM, 93, "Fw_Admob_riAd_Closed_L_Ecpm"},
    {E::RewardedInterstitialAdReward_L_ECPM, 94, nullptr},
};

// Adds a log capture to the ad services fixture. The destructor body runs before the members and
// the base are torn down, so the log is already on again by then.
class FennwickLoggerTest : public testing_support::AdServicesTest {
  protected:
    // A test that adds a Logger leaves the log switched off; without this, later tests in the same
    // process that expect log lines would find none.
    ~FennwickLoggerTest() override { engine::log::setEnabled(true); }
    engine::LogCapture log;
};

// Walks the whole table through Fw_LogSender, then tries numbers that no enumerator has. For row
// 2, for example, exactly one new event named Fw_Admob_iAd_LoadRequest_H_Ecpm and a log line
// containing that name after "Fw_ " are expected.
TEST_F(FennwickLoggerTest, EveryValueSendsTheNameOfTheTableOrNothing) {
    // Ties the table to the enum's own count, so a value added to the enum without a row here
    // fails at once instead of going untested.
    ASSERT_EQ(std::size(kEventTable), static_cast<std::size_t>(Fw_AdmobEventCount));
    for (const EventRow& row : kEventTable) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(static_cast<int>(row.value), row.number);
        // Only the log is emptied for each row; the events pile up over the loop, which is why
        // they are judged by how much their number grows.
        log.clear();
        const std::size_t before = namedEvents().size();
        Fennwick_Logger::Fw_LogSender(row.value);
        const std::vector<std::string> sent = namedEvents();
        // Silent rows need both checks: no growth in the events and nothing at all in the log, not
        // even a line without a name.
        if (!row.sent) {
            EXPECT_EQ(sent.size(), before);
            EXPECT_TRUE(log.lines().empty());
            continue;
        }
        // This has to stop the test rather than just record a failure, because back() on an empty
        // vector is undefined behaviour.
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back(), row.sent);
        EXPECT_TRUE(log.contains(std::string("Fw_ ") + row.sent));
    }
    // Numbers just below the range, just past the last value 94, and far outside. The call must
    // simply return, and the total below shows that none of them sent anything.
    for (const int outside : {-1, 95, 1000}) {
        Fennwick_Logger::Fw_LogSender(static_cast<Fw_AdmobEvents>(outside));
    }
    // 95 rows less the 6 with nullptr (74, 75, 76, 88, 91 and 94) leave 89 events. A new row that
    // sends a name raises this number by one.
    EXPECT_EQ(namedEvents().size(), 89u);
}

TEST_F(FennwickLoggerTest, TheLogSwitchSilencesTheLineButNeverTheEvent) {
    for (const bool silenced : {false, true}) {
        // The flag works in reverse of its name: true suppresses the line, false lets it through.
        Fennwick_Admob::Logs = silenced;
        log.clear();
        Fennwick_Logger::Fw_LogEvent("FW_Interstitial ad was clicked.");
        // Checked in both rounds, since analytics must receive the event whatever the flag says.
        EXPECT_EQ(namedEvents().back(), "FW_Interstitial ad was clicked.");
        EXPECT_EQ(log.contains("Fw_ FW_Interstitial ad was clicked."), !silenced);
    }
}

TEST_F(FennwickLoggerTest, LevelEventsNameTheModeAndTheLevel) {
    Fennwick_Logger::Fw_MissionOrLevelStartedEventLog("challange", 2);
    Fennwick_Logger::Fw_MissionOrLevelFailEventLog("free", 3);
    Fennwick_Logger::Fw_MissionOrLevelCompletedEventLog("challange", 10);
    // Comparing the whole list also fixes the order and rules out extra events. The mode text goes
    // into the name unchanged and the level without padding, so 2 gives Level_2 and 10 gives
    // Level_10.
    EXPECT_EQ(namedEvents(), (std::vector<std::string>{"Fw_LevelStarted_challange_Level_2",
                                                       "Fw_LevelFail_free_Level_3",
                                                       "Fw_LevelComplete_challange_Level_10"}));
    EXPECT_TRUE(log.contains("Fw_ LevelStarted_challange_Level_2"));
    // The log wording is not simply the event name: the failure line says Level_Number_3 where the
    // event says Level_3, and all three lines have a space after "Fw_" that the events lack.
    EXPECT_TRUE(log.contains("Fw_ LevelFail_free_Level_Number_3"));
    EXPECT_TRUE(log.contains("Fw_ LevelComplete_challange_Level_10"));
}

TEST_F(FennwickLoggerTest, OutsideTextInAnEventNameIsReducedToWhatTheServiceTakes) {
    const std::string fixed =
        "FW_Unexpected error: Interstitial load event fired with null ad and null error.";
    // Spaces, colons and full stops pass unchanged, so a fixed message that fits the length limit
    // reaches analytics exactly as written.
    EXPECT_EQ(Fennwick_Logger::Fw_EventText(fixed), fixed);
    // The input is 280 bytes: 78 up to the accented letter, that letter's two UTF-8 bytes, and 200
    // times x. It holds a line break, non-ASCII bytes and too much length, so one call exercises
    // all three reductions.
    Fennwick_Logger::Fw_LogEvent(
        "FW_Interstitial ad failed to load an ad with error : No fill.\n"
        "Fw_ forged line \xc3\xa9" +
        std::string(200, 'x'));
    const std::string sent = namedEvents().back();
    EXPECT_EQ(sent.size(), engine::EventAnalytics::kMaxEventNameLength);
    // rfind with position 0 can match only at the start, which makes this a prefix test. The line
    // break has become one underscore and the accented letter two, one for each byte; the x run
    // follows directly.
    EXPECT_EQ(sent.rfind("FW_Interstitial ad failed to load an ad with error : No fill._Fw_ forged "
                         "line __xx",
                         0),
              0u);
    EXPECT_EQ(services.analytics.rejectedNames(), 0);
    // A line break left in the text would let outside words pass for a log entry of their own,
    // here the one starting with "Fw_ forged".
    for (const engine::LogLine& line : log.lines())
        EXPECT_EQ(line.text.find('\n'), std::string::npos);
}

TEST_F(FennwickLoggerTest, ALoggerSwitchesTheWholeLogOffAndKeepsItsObject) {
    engine::GameObject& object = engine::createObject("Logger");
    // Adding the component is what turns the log off, so both calls after it must leave the
    // capture empty while the event is still sent.
    object.addComponent<Logger>();
    Logger::ShowLog("after the logger", true);
    Fennwick_Logger::Fw_LogEvent("FW_Load_Veltro_Int");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(namedEvents().back(), "FW_Load_Veltro_Int");
    EXPECT_EQ(object.scene().buildIndex(), -1);
    // The levels can be told apart only with the log back on. The second argument of ShowLog picks
    // the level: true gives Error, false gives Info. Counts of exactly one also show that the line
    // silenced earlier was not kept and written late.
    engine::log::setEnabled(true);
    Logger::ShowLog("an error", true);
    Logger::ShowLog("a line", false);
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
    EXPECT_EQ(log.count(engine::log::Level::Info), 1);
}

}  // namespace
}  // namespace Fennwick_Mediation
