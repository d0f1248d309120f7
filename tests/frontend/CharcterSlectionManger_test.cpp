/*
 * Plays the character screen through its buttons in the loaded menu scene and checks what is shown
 * against what is stored. The fixture opens the menu, enters the screen and taps forward to a
 * character; its two predicates sum up the buttons as either for sale or ready to go on. Tests
 * write preferences before entering, since the screen shows a character by its stored state, and
 * then buy, try by video or step past the ends.
 */
#include "frontend/CharcterSlectionManger.h"

#include <gtest/gtest.h>

#include "frontend/Data.h"
#include "frontend/PlayerSelection.h"
#include "frontend/menu_scene_fixture.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "state/PrefsManager.h"
#include "support/FakeAds.h"

namespace {

using testing_support::MenuSceneTest;

class CharacterScreenTest : public MenuSceneTest {
  protected:
    CharcterSlectionManger& screen() { return *CharcterSlectionManger::Caller; }
    const std::vector<content::MenuCharacterData>& characters() {
        return testing_support::shippedContent().menu.characters;
    }
    // The character screen, entered from the main menu and browsed to `index`.
    void browseTo(int index) {
        // The index must be that of an existing character: Next stops at the last one, so the loop
        // below would never end for a larger index.
        openMenu();
        tap("CharactersButton");
        frames(1);  // the screen starts on its first character
        while (screen().selectedPlayerValue < index) tap("CharacterNextButton");
    }
    bool lockShown(int character) {
        // The lock is the second child of the button that carries the character's name. Its own
        // active flag is read, so the answer does not depend on whether the parents are shown.
        return object(characters()[static_cast<std::size_t>(character)].name + "Button")
            .transform()
            .child(1)
            ->gameObject()
            .activeSelf();
    }
    bool offeredForSale() {
        // Price, buy and try belong together and exclude play. A half-updated screen satisfies
        // neither this nor readyToGoOn.
        return shown("CharacterPriceTag") && shown("CharacterBuyButton") &&
               shown("CharacterTryButton") && !shown("CharacterPlayButton");
    }
    bool readyToGoOn() {
        return !shown("CharacterPriceTag") && !shown("CharacterBuyButton") &&
               !shown("CharacterTryButton") && shown("CharacterPlayButton");
    }
};

TEST_F(CharacterScreenTest, EnteringShowsTheFirstCharacterOnTheStandWithTheCharacterView) {
    openMenu();
    tap("CharactersButton");
    seconds(1.0);  // the preset's glide
    EXPECT_TRUE(shown("CharacterCanvas"));
    EXPECT_FALSE(shown("MainMenuCanvas"));
    EXPECT_FALSE(shown("Garage")) << "no vehicle beside the character";
    EXPECT_TRUE(shown(characters()[0].name));
    // The character must stand exactly on the start position, not just be visible.
    EXPECT_EQ(screen().CurrentPlayer->transform().position(), screen().StartPos->position());
    const CameraRotate& orbit = *PlayerSelection::instance->_CameraRotate;
    EXPECT_TRUE(orbit.enabled());
    // These are the yaw and the near limit of the character preset, which shows that entering the
    // screen chose that view.
    EXPECT_NEAR(orbit.xDeg, -90.0f, 0.01f);
    EXPECT_NEAR(orbit.minDistance, 4.0f, 1e-4f);
    EXPECT_EQ(text("CharacterPriceText"), std::to_string(characters()[0].price));
    EXPECT_TRUE(readyToGoOn());

    tap("CharacterPlayButton");
    EXPECT_TRUE(shown("GarageCanvas"));
    EXPECT_TRUE(shown("Garage"));
    EXPECT_FALSE(shown("CharacterCanvas"));
    EXPECT_FALSE(shown(characters()[0].name));
}

// What the screen shows for a character by its stored unlock key.
struct StoredState {
    const char* name;
    int character;
    int stored;  // -1: the key was never written
    bool available;
    bool lockShown;
};

void PrintTo(const StoredState& row, std::ostream* out) {
    *out << row.name;
}

class CharacterAvailability : public CharacterScreenTest,
                              public testing::WithParamInterface<StoredState> {};

TEST_P(CharacterAvailability, FollowsTheStoredStateAndStoresTheCharacterShown) {
    const StoredState& row = GetParam();
    // A negative value skips the write, which keeps a key that was never written apart from one
    // that holds 0.
    if (row.stored >= 0) PrefsManager::SetCrackterState(row.character, row.stored);
    browseTo(row.character);
    // The row picks which predicate must hold. As they exclude each other, a true result also
    // rules out the other state.
    EXPECT_EQ(row.available ? readyToGoOn() : offeredForSale(), true);
    EXPECT_EQ(lockShown(row.character), row.lockShown);
    EXPECT_EQ(PrefsManager::GetSelectedCracterValue(), row.character);
    EXPECT_TRUE(shown(characters()[static_cast<std::size_t>(row.character)].name));
}

// Character 0 is open with nothing stored. For character 2 a missing key and 0 both mean locked,
// while 1 and 2 both open it and differ only in whether the lock picture stays. The row's name
// becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Shipped, CharacterAvailability,
    testing::Values(StoredState{"FirstAlwaysAvailable", 0, -1, true, false},
                    StoredState{"NeverBoughtIsLocked", 2, -1, false, true},
                    StoredState{"ZeroIsLocked", 2, 0, false, true},
                    StoredState{"OneIsAvailableWithoutItsLock", 2, 1, true, false},
                    StoredState{"TwoIsAvailableButKeepsItsLock", 2, 2, true, true}),
    [](const testing::TestParamInfo<StoredState>& param) { return param.param.name; });

TEST_F(CharacterScreenTest, ABalanceAtOrAboveThePriceBuysTheCharacterAndOneCoinLessDoesNot) {
    const int price = characters()[1].price;
    for (const int balance : {price - 1, price, price + 1}) {
        SCOPED_TRACE(balance);
        // Clearing the preferences locks the character again, so the purchase at the exact price
        // does not carry over into the round with one coin more.
        prefs.deleteAll();
        PrefsManager::SetCoinsValue(balance);
        browseTo(1);
        tap("CharacterBuyButton");
        if (balance < price) {
            EXPECT_TRUE(shown("CharacterNoCoins"));
            // A refused purchase must leave both the balance and the lock state untouched.
            EXPECT_EQ(PrefsManager::GetCoinsValue(), balance);
            EXPECT_EQ(PrefsManager::GetCracterState(1), 0);
            tap("CharacterNoCoinsClose");
            EXPECT_FALSE(shown("CharacterNoCoins"));
            continue;
        }
        EXPECT_EQ(PrefsManager::GetCoinsValue(), balance - price);
        EXPECT_EQ(PrefsManager::GetCracterState(1), 1);
        EXPECT_EQ(PrefsManager::GetLastCharcterUnlock(), 1);
        EXPECT_FALSE(lockShown(1));
        EXPECT_TRUE(shown("CharacterPlayButton"));
        EXPECT_TRUE(shown("CharacterSuccess"));
        // The panel closes by itself after its set time; the extra 0.05 s takes the clock past
        // that moment.
        seconds(CharcterSlectionManger::kSuccessPanelSeconds + 0.05);
        EXPECT_FALSE(shown("CharacterSuccess"));
    }
}

TEST_F(CharacterScreenTest, TryingByVideoComesWithTheRewardAndLeavesTheCharacterLocked) {
    testing_support::FakeAds& ads = installAds();
    browseTo(3);
    tap("CharacterTryButton");
    // Tapping only records which reward is wanted. The character opens when the ad reports the
    // reward, which the fake does on request below.
    EXPECT_EQ(Data::AdType, Data::kTestCharacter);
    EXPECT_TRUE(offeredForSale()) << "nothing before the reward";
    ads.grantReward();
    EXPECT_TRUE(readyToGoOn());
    EXPECT_EQ(PrefsManager::GetSelectedCracterValue(), 3);
    // The character is selected and can be played, yet its stored state stays 0, so the trial is
    // not a purchase.
    EXPECT_EQ(PrefsManager::GetCracterState(3), 0);
    ASSERT_FALSE(services.analytics.events().empty());
    // The placement text is compared letter for letter, so its spelling has to match what the game
    // sends.
    EXPECT_EQ(services.analytics.events().back().value("placement", ""), "Get_TestChracter");
}

TEST_F(CharacterScreenTest,
       AnIndexBeyondTheCharactersIsClampedWithOneErrorAndBrowsingStopsAtTheEnds) {
    browseTo(0);
    tap("CharacterBackButton");
    EXPECT_EQ(screen().selectedPlayerValue, 0);
    const int last = static_cast<int>(characters().size()) - 1;
    // Five past the last index must end on the last character, in the selection as well as in the
    // stored value, and log a single error.
    screen().Onclick(last + 5);
    EXPECT_EQ(screen().selectedPlayerValue, last);
    EXPECT_EQ(PrefsManager::GetSelectedCracterValue(), last);
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
    tap("CharacterNextButton");
    EXPECT_EQ(screen().selectedPlayerValue, last);
    // A negative price must neither add coins nor unlock the character.
    screen().UnlockDog(-100);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_EQ(PrefsManager::GetCracterState(last), 0);
}

}  // namespace
