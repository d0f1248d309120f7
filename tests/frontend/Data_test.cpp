/*
 * Delivers rewarded-ad codes to the menu and level scenes and checks the coins, the visible effect
 * and the analytics event of each. A table row stages the screen a code belongs to and supplies a
 * condition that tells whether the grant has happened. While the reward is dispatched, a probing
 * analytics service evaluates that condition at the moment an event arrives, which reveals whether
 * the event came before or after the grant. A second test sends codes while their screen is
 * missing and expects nothing to change.
 */
#include "frontend/Data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/scene_list.h"
#include "driving/PlayerCamera_New.h"
#include "frontend/PlayerSelection.h"
#include "frontend/StoreScript.h"
#include "frontend/menu_scene_fixture.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/UiManagerObject.h"
#include "platform/analytics.h"
#include "platform/engine/scenes.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/ui/button.h"
#include "state/PrefsManager.h"

namespace {

using testing_support::MenuSceneTest;

// Every ad event with what the test's probe said at that moment: whether the
// grant had already happened.
class ProbingAnalytics : public engine::Analytics {
  public:
    struct Sent {
        std::string placement;
        bool afterGrant;
    };
    // Left empty, this counts as not granted. It is called inside adEvent, so it must be able to
    // read the scene at that moment.
    std::function<bool()> granted;
    std::vector<Sent> sent;

    void initialize() override {}
    void progressionEvent(engine::ProgressionStatus, std::string_view, int) override {}
    void adEvent(engine::AdAction, engine::AdType, std::string_view network,
                 std::string_view placement) override {
        EXPECT_EQ(network, Data::kNetwork);
        // The condition is evaluated here and stored as a plain value, because by the time the
        // test looks at the list the grant is done in either order.
        sent.push_back({std::string(placement), granted && granted()});
    }
};

class DataTest : public MenuSceneTest {
  protected:
    enum class Event { None, BeforeGrant, AfterGrant };

    // One code of the table: where its screen is set up, what the grant pays and
    // does, and its analytics even
    struct Row {
        // The code is what dispatch stores in Data::AdType. Coins is the change in the balance,
        // not the balance itself, and placement is null for codes that send no event.
        int code;
        std::function<void()> stage;
        int coins;
        const char* placement;
        Event event;
        std::function<bool()> granted;
    };

    void playLevel() {
        // Mode, level and vehicle are stored before the load, so the level scene finds them when
        // it starts; the second that follows lets the load and the start happen.
        PrefsManager::SetGameMode(PrefsManager::LevelModeValue);
        PrefsManager::SetLevelMode(0);
        PrefsManager::SetCurrentLevel(1);
        PrefsManager::SetSelectedPlayerValue(0);
        engine::scenes::loadAsync(content::GamePlayScene);
        seconds(1.0);
    }
    void openGarageOn(int vehicle) {
        // Opening the menu first gives the garage a fresh start. The vehicle must exist, since the
        // loop below ends only when it is reached.
        openMenu();
        tap("GarageButton");
        while (PlayerSelection::instance->selectedPlayerValue < vehicle) tap("NextButton");
    }
    static UiManagerObject& hud() { return *UiManagerObject::instance; }
    static bool active(const engine::Ref<engine::GameObject>& object) {
        // A reference to an object that is gone counts as inactive, so a condition can be asked
        // after its scene was replaced.
        return object && object->activeSelf();
    }

    // The reward arriving for the code, as the ad package's callback brings i
    ProbingAnalytics dispatch(const Row& row) {
        ProbingAnalytics probe;
        probe.granted = row.granted;
        // Declared after the probe and therefore destroyed before it, so the installation does not
        // outlast the service it points to.
        const engine::ServiceInstall<engine::Analytics> installed(probe);
        // The code has to be set first: RewardedAdWatched takes no argument and reads it from
        // here.
        Data::AdType = row.code;
        Data::RewardedAdWatched();
        // Drops the row's condition, so the returned probe carries only its results.
        probe.granted = nullptr;
        return probe;
    }
};

TEST_F(DataTest, EachCodeGrantsItsRewardWithItsEventInItsOrder) {
    const auto none = [] {};
    // Codes without a screen have nothing to observe, so their condition is always true and their
    // order is not really tested, only their coins and event.
    const auto noScreen = [] { return true; };
    const std::vector<Row> rows{
        {Data::kCoins, none, 500, "Get_500_Coins", Event::AfterGrant, noScreen},
        {Data::kMoreCoins, none, 1000, nullptr, Event::None, noScreen},
        {Data::kDoubleLevelReward,
         [this] {
             playLevel();
             hud().ShowComplete();
             seconds(2.5);
         },
         500, "Get_2X_Coins", Event::AfterGrant, [this] { return !shown("DoubleRewardButton"); }},
        {Data::kFullTank,
         [this] {
             playLevel();
             hud().FillFuelbar(0.0f);
         },
         0, "Get_FullTank", Event::AfterGrant, [] { return !active(hud().OutOfFuel); }},
        {Data::kTestDrive, [this] { openGarageOn(3); }, 0, "Get_TestDrive", Event::AfterGrant,
         [this] { return shown("LevelSelectionCanvas"); }},
        {Data::kStoreOffer,
         [this] {
             openMenu();
             tap("StoreButton");
             // One view is already stored, so this reward is the second of two: it pays 1500 and
             // the progress text starts again at 0 / 2.
             engine::preferences().setInt("GetWatchVideo1", 1);
             object("StorePanel").getComponent<StoreScript>()->CurrentVideoNo = 0;
         },
         1500, "Get_Watch Status", Event::AfterGrant,
         [this] { return text("Offer0Progress") == "0 / 2"; }},
        {Data::kTestCharacter,
         [this] {
             tap("CharactersButton");
             frames(1);
             tap("CharacterNextButton");
         },
         0, "Get_TestChracter", Event::AfterGrant,
         [this] { return shown("CharacterPlayButton") && !shown("CharacterTryButton"); }},
        {Data::kCharacterSwitch,
         [this] {
             // The level is entered first, so the characters button clicked below is looked up in
             // the level scene and not in the menu.
             playLevel();
             hud().HideObjectivePannel();
             EXPECT_TRUE(object("CharactersButton").getComponent<engine::ui::Button>()->click());
         },
         0, "Get_Character", Event::BeforeGrant,
         [] {
             auto* view = LevelManager::instace->Tpscamera->getComponent<PlayerCamera_New>();
             return !view->enabled();
         }},
        {Data::kNitrousRefill,
         [this] {
             playLevel();
             // The condition wants a counter of 2 and a hidden button, so the stage starts from
             // the opposite of both; otherwise it could hold before the grant.
             PrefsManager::SetNosCounter(0);
             hud().NosButton->setActive(true);
         },
         0, "Fill_Nos_With_Video", Event::AfterGrant,
         [] { return PrefsManager::GetNosCounter() == 2 && !active(hud().NosButton); }},
        {Data::kDailyDouble, [this] { openMenu(true); }, 2000, "Get_Close 2X", Event::AfterGrant,
         [this] { return !shown("DailyRewardPanel"); }},
        {Data::kVideoVehicle,
         [this] {
             playLevel();
             GameManager::Instance->CurrentCar = LevelManager::instace->SelectedPlayer;
         },
         0, "Get_Vedio_Car", Event::AfterGrant, [] { return active(hud().panels.CarControle); }},
        {Data::kNoCashCoins,
         [this] {
             openGarageOn(4);
             tap("BuyButton");
         },
         500, "Get_500_Coins", Event::BeforeGrant, [this] { return !shown("NotCash"); }},
        // Codes nothing offers, and the delivery, which grants through its own callback.
        {1, none, 0, nullptr, Event::None, noScreen},
        {8, none, 0, nullptr, Event::None, noScreen},
        {Data::kDelivery, none, 0, nullptr, Event::None, noScreen},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("reward code " + std::to_string(row.code));
        // Coins, unlocks and counters from the previous row would change how this one is staged,
        // so each row starts with empty preferences and a freshly opened menu.
        prefs.deleteAll();
        openMenu();
        row.stage();
        // Read after staging, so coins that the stage itself may bring in are not counted as part
        // of the reward.
        const int before = PrefsManager::GetCoinsValue();
        const ProbingAnalytics probe = dispatch(row);
        EXPECT_EQ(PrefsManager::GetCoinsValue() - before, row.coins);
        // Checked again after the dispatch for every row, because a row that expects its event
        // before the grant must still end with the grant done.
        EXPECT_TRUE(row.granted());
        if (row.event == Event::None) {
            EXPECT_TRUE(probe.sent.empty());
            continue;
        }
        // Exactly one event is allowed, and the ASSERT guards the indexing below.
        ASSERT_EQ(probe.sent.size(), 1u);
        EXPECT_EQ(probe.sent[0].placement, row.placement);
        EXPECT_EQ(probe.sent[0].afterGrant, row.event == Event::AfterGrant);
    }
}

TEST_F(DataTest, ARewardWhoseScreenIsGoneGrantsNothingAndSendsNoEvent) {
    // The first group needs a level, so it is sent from the menu. The second group is sent from a
    // running level, where the garage screens are missing and the level has not been completed.
    openMenu();
    for (int code : {Data::kDoubleLevelReward, Data::kFullTank, Data::kCharacterSwitch,
                     Data::kNitrousRefill, Data::kVideoVehicle}) {
        SCOPED_TRACE("reward code " + std::to_string(code));
        // The stage may be null because dispatch never calls it; only the code and the condition
        // are used here.
        const Row row{code, nullptr, 0, nullptr, Event::None, [] { return false; }};
        EXPECT_TRUE(dispatch(row).sent.empty());
    }
    // A refill that went through would not show in a counter that already reads 2, so the missing
    // event above is the stronger check for that code.
    EXPECT_EQ(PrefsManager::GetNosCounter(), 2);
    playLevel();
    for (int code : {Data::kTestDrive, Data::kNoCashCoins, Data::kDoubleLevelReward}) {
        SCOPED_TRACE("reward code " + std::to_string(code));
        const Row row{code, nullptr, 0, nullptr, Event::None, [] { return false; }};
        EXPECT_TRUE(dispatch(row).sent.empty());
    }
    // Covers both groups at once: none of the refused codes may have paid anything.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_TRUE(log.contains("the screen of reward code 16 is gone"));
}

}  // namespace
