/*
 * Plays through the shipped menu's coin displays and its store. The first test follows one balance
 * across the screens, the second takes an offer from its first video to its payment, and the third
 * watches the total of all offers count up. Expected numbers come from the shipped data where they
 * can, so changing an offer does not break the tests. The ad facade goes in before the menu loads
 * and stays through the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/StoreScript.h"
#include "frontend/menu_scene_fixture.h"
#include "platform/engine/objects.h"
#include "state/PrefsManager.h"
#include "support/FakeAds.h"

namespace {

using testing_support::MenuSceneTest;

// The shipped menu's store and coin bars, as a player meets them.
class StoreAndCoinBars : public MenuSceneTest {
  protected:
    testing_support::FakeAds& installAds() {
        engine::GameObject& mediation = engine::createObject("Mediation");
        // Without this the load in openMenu would remove the facade together with the old scene.
        engine::keepAcrossSceneLoads(mediation);
        return mediation.addComponent<testing_support::FakeAds>();
    }
    const std::vector<content::MenuStoreOfferData>& offers() {
        return testing_support::shippedContent().menu.storeOffers;
    }
};

TEST_F(StoreAndCoinBars, EveryScreenThatShowsCoinsShowsTheBalanceAsItChanges) {
    PrefsManager::SetCoinsValue(1234);
    openMenu();
    EXPECT_EQ(text("MenuCoins"), "1234");
    PrefsManager::AddCoins(6);
    // The bar takes up a changed balance when a frame runs, not inside AddCoins.
    frames(1);
    EXPECT_EQ(text("MenuCoins"), "1240");
    tap("GarageButton");
    EXPECT_EQ(text("GarageCoins"), "1240");
    tap("NextButton");
    tap("BuyButton");  // 1240 coins buy nothing here
    EXPECT_EQ(text("NotCashBalance"), "1240");
    tap("NotCashClose");
    tap("HomeButton");
    tap("CharactersButton");
    EXPECT_EQ(text("CharacterCoins"), "1240");
    tap("CharacterHomeButton");
    tap("StoreButton");
    EXPECT_EQ(text("StoreCoins"), "1240");
}

TEST_F(StoreAndCoinBars, TheStoreCountsItsVideosToEachOfferAndPaysAtTheTarget) {
    testing_support::FakeAds& ads = installAds();
    openMenu();
    tap("StoreButton");
    frames(1);  // the store draws its offers as it starts
    ASSERT_TRUE(shown("StorePanel"));
    const content::MenuStoreOfferData& offer = offers()[1];
    EXPECT_EQ(text("Offer1Progress"), "0 / " + std::to_string(offer.videos));
    EXPECT_EQ(text("Offer1Reward"), std::to_string(offer.coins));
    // Stops one video short of the target, leaving the paying one for the closed-store case below.
    for (int watched = 1; watched < offer.videos; ++watched) {
        tap("Offer1Button");
        ads.grantReward();
        EXPECT_EQ(text("Offer1Progress"),
                  std::to_string(watched) + " / " + std::to_string(offer.videos));
    }
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    // The last video pays though the player closed the store while it played.
    tap("Offer1Button");
    tap("StoreClose");
    ads.grantReward();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), offer.coins);
    // The text can be read though the store is closed, because the lookup finds hidden objects
    // too. Offer 0 is still at zero, so the videos counted for offer 1 alone.
    EXPECT_EQ(text("Offer1Progress"), "0 / " + std::to_string(offer.videos));
    EXPECT_EQ(text("Offer0Progress"), "0 / " + std::to_string(offers()[0].videos));

    tap("StoreButton");
    tap("FreeCoinsButton");
    ads.grantReward();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), offer.coins + 500);
}

TEST_F(StoreAndCoinBars, OpeningTheStoreCountsUpTheCoinsOnOffer) {
    openMenu();
    tap("StoreButton");
    frames(1);
    EXPECT_EQ(text("StoreOnOffer"), "0");
    EXPECT_FALSE(shown("StoreCoinEffect"));
    seconds(1.5);  // a second's wait, then twenty steps of 0.05 s
    EXPECT_NE(text("StoreOnOffer"), "0");
    // The count ends 1 + 20 * 0.05 = 2 s after it begins; this brings the time to 2.1 s.
    seconds(0.6);
    int total = 0;
    for (const content::MenuStoreOfferData& offer : offers()) total += offer.coins;
    EXPECT_EQ(text("StoreOnOffer"), std::to_string(total));
    EXPECT_TRUE(shown("StoreCoinEffect"));
}

}  // namespace
