/*
 * Plays the garage as a user would: browse to a vehicle, buy it or take a test drive, then go on
 * to the level selection and back. Balance, owned vehicles and progress are put into the prefs
 * before browseTo opens the menu, and the results are read from the prefs, the visible objects and
 * the ad service. Prices, names and bar values come from the shipped content, while the vehicle
 * indexes are fixed and need the garage to keep at least five.
 */
#include "frontend/PlayerSelection.h"

#include <gtest/gtest.h>

#include "frontend/Data.h"
#include "frontend/menu_scene_fixture.h"
#include "gameplay/LevelManager.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/ui/image.h"
#include "state/PrefsManager.h"
#include "support/FakeAds.h"

namespace {

using testing_support::MenuSceneTest;

class PlayerSelectionTest : public MenuSceneTest {
  protected:
    // Only valid once the menu scene is open, as it follows the live instance.
    PlayerSelection& garage() { return *PlayerSelection::instance; }
    const std::vector<content::MenuVehicleData>& vehicles() {
        return testing_support::shippedContent().menu.vehicles;
    }
    // The garage, opened from the main menu (on the last vehicle unlocked),
    // browsed to the vehicle `index`.
    void browseTo(int index) {
        // The garage may open on either side of the wanted vehicle, so both directions are tried.
        // The index must exist: Next stops at the last vehicle, and a higher index would keep the
        // loop going for ever.
        openMenu();
        tap("GarageButton");
        while (garage().selectedPlayerValue < index) tap("NextButton");
        while (garage().selectedPlayerValue > index) tap("BackButton");
    }
    float barFill(const std::string& label) {
        // The part that fills is the bar's first child, not the bar itself.
        return object(label + "Bar")
            .transform()
            .child(0)
            ->gameObject()
            .getComponent<engine::ui::Image>()
            ->fillAmount();
    }
};

TEST_F(PlayerSelectionTest, BrowsingShowsEachVehicleWithItsPriceLockAndBarsAndStoresIt) {
    browseTo(0);
    ASSERT_TRUE(shown("GarageCanvas"));
    EXPECT_FALSE(shown("MainMenuCanvas"));
    const int last = static_cast<int>(vehicles().size()) - 1;
    for (int index = 0; index <= last; ++index) {
        // With empty prefs only the first vehicle is owned.
        const bool locked = index != 0;
        const content::MenuVehicleData& vehicle = vehicles()[static_cast<std::size_t>(index)];
        // Browsing alone stores the vehicle, locked or not.
        EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), index);
        EXPECT_TRUE(shown(vehicle.name));
        EXPECT_TRUE(shown(vehicle.name + "Icon"));
        EXPECT_EQ(shown("LockSprite"), locked) << vehicle.name;
        EXPECT_EQ(shown("PriceText"), locked) << vehicle.name;
        EXPECT_EQ(shown("BuyButton"), locked) << vehicle.name;
        EXPECT_EQ(shown("TestDriveButton"), locked) << vehicle.name;
        EXPECT_EQ(shown("PlayButton"), !locked) << vehicle.name;
        // The label holds the price even for the owned vehicle, where it is hidden.
        EXPECT_EQ(text("PriceText"), std::to_string(vehicle.price));
        EXPECT_EQ(shown("NextButton"), index != last) << vehicle.name;
        EXPECT_EQ(shown("BackButton"), index != 0) << vehicle.name;
        // Two seconds cover 120 percent, enough for a bar of any value up to 100.
        seconds(2.0);  // the bars fill at 60 percent a second
        // Specifications are percentages and the fill runs from 0 to 1. The tolerance is just over
        // one percent.
        EXPECT_NEAR(barFill("Speed"), vehicle.specification[0] / 100.0f, 0.011f) << vehicle.name;
        EXPECT_NEAR(barFill("Braking"), vehicle.specification[3] / 100.0f, 0.011f) << vehicle.name;
        if (index < last) tap("NextButton");
    }
    // The Next button is hidden on the last vehicle, so the handler is called directly to show
    // that it neither steps past the end nor wraps.
    garage().OnNextPressed();
    EXPECT_EQ(garage().selectedPlayerValue, last);
    tap("BackButton");
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), last - 1);
}

TEST_F(PlayerSelectionTest, ABalanceEqualToThePriceBuysTheVehicleAndOneCoinLessDoesNot) {
    const int price = vehicles()[2].price;
    struct Case {
        int balance;
        bool bought;
    };
    // One coin short, the exact price, and 7 coins over, which must be left after the purchase.
    for (const Case& c : {Case{price - 1, false}, Case{price, true}, Case{price + 7, true}}) {
        // Clears the vehicle bought in an earlier row, which would otherwise already be owned.
        prefs.deleteAll();
        PrefsManager::SetCoinsValue(c.balance);
        browseTo(2);
        tap("BuyButton");
        EXPECT_EQ(PrefsManager::GetPlayerState(2), c.bought ? 1 : 0) << c.balance;
        EXPECT_EQ(PrefsManager::GetCoinsValue(), c.bought ? c.balance - price : c.balance);
        // A purchase also moves the last unlocked vehicle to 2; a refused one leaves it at 0.
        EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), c.bought ? 2 : 0);
        EXPECT_EQ(shown("NotCash"), !c.bought);
        EXPECT_EQ(shown("Timeline"), c.bought);
        if (!c.bought) {
            tap("NotCashClose");
            EXPECT_FALSE(shown("NotCash"));
        }
    }
}

TEST_F(PlayerSelectionTest, ThePurchaseCutSceneEndsEarlyAndTheSuccessPanelStaysThreeSeconds) {
    PrefsManager::SetCoinsValue(vehicles()[1].price);
    browseTo(1);
    tap("BuyButton");
    EXPECT_TRUE(shown("CutSceneCamera"));
    EXPECT_FALSE(shown("MainCamera"));
    // The garage interface is made transparent while the cut-scene plays.
    EXPECT_FLOAT_EQ(garage().GrageUi->alpha(), 0.0f);
    seconds(4.0);  // a 5 s cut-scene hides 0.9 s before its end
    EXPECT_TRUE(shown("Timeline"));
    // The cut-scene hides at 4.1 s, so it is still there at 4.0 s and gone at 4.15 s.
    seconds(0.15);
    EXPECT_FALSE(shown("Timeline"));
    EXPECT_TRUE(shown("MainCamera"));
    EXPECT_TRUE(shown("SuccessPanel"));
    EXPECT_TRUE(shown("PlayButton"));
    EXPECT_FALSE(shown("PriceText"));
    // The success panel opens at about 4.1 s and lasts until about 7.1 s. This check falls at 7.05
    // s and the next at 7.25 s.
    seconds(2.9);
    EXPECT_TRUE(shown("SuccessPanel"));
    seconds(0.2);
    EXPECT_FALSE(shown("SuccessPanel"));
}

TEST_F(PlayerSelectionTest, AStoredLastUnlockedVehicleBeyondTheGarageIsClampedAndKept) {
    PrefsManager::SetLastJeepUnlock(9);
    openMenu();
    seconds(0.6);  // the menu puts the last unlocked vehicle on the stand after 0.5 s
    const int last = static_cast<int>(vehicles().size()) - 1;
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), last);
    EXPECT_TRUE(shown(vehicles().back().name));
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
    EXPECT_TRUE(log.contains("stored last unlocked vehicle 9 is outside 0 to 4"));
    // Only the vehicle shown is clamped; the stored 9 is left as it was.
    EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), 9);
}

TEST_F(PlayerSelectionTest, ATestDriveComesWithTheRewardAndLeavesTheVehicleLocked) {
    testing_support::FakeAds& ads = installAds();
    browseTo(3);
    tap("TestDriveButton");
    // The tap notes what the ad is for, so the later reward can be matched to the test drive.
    EXPECT_EQ(Data::AdType, Data::kTestDrive);
    ASSERT_TRUE(ads.hasPendingReward());
    // The level selection must wait for the reward.
    EXPECT_FALSE(shown("LevelSelectionCanvas"));
    ads.grantReward();
    EXPECT_TRUE(shown("LevelSelectionCanvas"));
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 3);
    // The vehicle is selected for the drive but still not owned.
    EXPECT_EQ(PrefsManager::GetPlayerState(3), 0);
    const auto& events = services.analytics.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().value("placement", ""), "Get_TestDrive");
}

TEST_F(PlayerSelectionTest, TheNoCashOfferPaysFiveHundredAndClosesThePanel) {
    testing_support::FakeAds& ads = installAds();
    browseTo(4);
    // The balance is empty, so the purchase is refused and the offer appears.
    tap("BuyButton");
    ASSERT_TRUE(shown("NotCash"));
    tap("WatchForCoinsButton");
    ads.grantReward();
    // The balance started at 0, so it now equals the grant alone.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), Data::kNoCashCoinsGrant);
    EXPECT_FALSE(shown("NotCash"));
}

TEST_F(PlayerSelectionTest, APlayerStartsTheChosenLevelWithTheChosenVehicle) {
    // Owning vehicle 1 makes its Play button appear, and progress 3 opens the level tapped later.
    PrefsManager::SetPlayerState(1, 1);
    PrefsManager::SetLevelLocking(3);
    browseTo(1);
    tap("PlayButton");
    ASSERT_TRUE(shown("LevelSelectionCanvas"));
    // The garage is hidden while the level is chosen.
    EXPECT_FALSE(shown("Garage"));
    tap("LevelModeButton");
    tap("Level3");
    EXPECT_TRUE(shown("Loading"));
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 3);
    EXPECT_EQ(PrefsManager::GetGameMode(), PrefsManager::LevelModeValue);
    EXPECT_EQ(PrefsManager::GetLevelMode(), 0);
    // The choice of level must not disturb the vehicle stored while browsing.
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 1);
    frames(2);
    EXPECT_EQ(engine::scenes::active().name(), "GamePlay");
    ASSERT_TRUE(LevelManager::instace);
    // The third level has index 2 in the gameplay scene.
    EXPECT_EQ(LevelManager::instace->CurrentLevel, 2);
}

TEST_F(PlayerSelectionTest, BackFromLevelSelectionShowsTheChosenVehicleAgain) {
    // The vehicle must be owned, as a locked one offers no Play button to leave the garage by.
    PrefsManager::SetPlayerState(2, 1);
    browseTo(2);
    tap("PlayButton");
    tap("LevelSelectionBack");
    EXPECT_FALSE(shown("LevelSelectionCanvas"));
    EXPECT_TRUE(shown("GarageCanvas"));
    // Going back has to put vehicle 2 on show again, not just bring back the garage's buttons.
    EXPECT_TRUE(shown(vehicles()[2].name));
    tap("HomeButton");
    EXPECT_TRUE(shown("MainMenuCanvas"));
    EXPECT_FALSE(shown("GarageCanvas"));
}

}  // namespace
