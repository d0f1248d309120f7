/*
 * Runs a store screen of two offers against a fake ad service and checks how watched videos turn
 * into coins. Each rewarded video raises the offer's stored count; at the target the coins are
 * paid and the count returns to zero. Counts live in the preferences, so a test that wants an
 * earlier count must store it before opening the store.
 */
#include "frontend/StoreScript.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/Data.h"
#include "platform/engine/objects.h"
#include "platform/preferences.h"
#include "runtime/engine/log_capture.h"
#include "state/PrefsManager.h"
#include "support/FakeAds.h"
#include "support/game_test.h"

namespace {

// A store screen of two offers: three videos for 1000 coins, two for 300.
class StoreOffers : public testing_support::GameTest {
  protected:
    void openStore() {
        engine::GameObject& screen = engine::createObject("Store");
        auto& made = screen.addComponent<StoreScript>();
        // These lists run in parallel: entry i of the targets, rewards, progress texts and reward
        // texts belongs to offer i.
        made.numberOfvideo = {3, 2};
        made.reward = {1000, 300};
        for (int i = 0; i < 2; ++i) {
            made.watchvideoCount.emplace_back(engine::createObject("Progress" + std::to_string(i))
                                                  .addComponent<engine::ui::Text>());
            made.rewardText.emplace_back(engine::createObject("Reward" + std::to_string(i))
                                             .addComponent<engine::ui::Text>());
        }
        store = made;
        // One frame lets the component start, which reads the stored counts and fills the texts.
        frames(1);
    }
    // A watched video toward the offer, its reward coming through the dispatcher.
    void watch(int offer) {
        // The request comes first because the fake can only grant a reward that has been asked
        // for.
        store->ShowRewardedAd(offer);
        ads->grantReward();
    }
    std::string progress(int offer) const {
        return store->watchvideoCount[static_cast<std::size_t>(offer)]->text();
    }

    testing_support::FakeAds* ads =
        &engine::createObject("Mediation").addComponent<testing_support::FakeAds>();
    engine::Ref<StoreScript> store;
    engine::LogCapture log;
};

TEST_F(StoreOffers, AnOfferPaysAtItsTargetThenStartsOverAndKeepsItsCountStored) {
    // The keys number offers from one while the code counts from zero, so this is one video
    // already watched for offer 1, which then shows "1 / 2".
    engine::preferences().setInt("GetWatchVideo2", 1);
    openStore();
    EXPECT_EQ(StoreScript::instance.get(), store.get());
    EXPECT_EQ(progress(0), "0 / 3");
    EXPECT_EQ(progress(1), "1 / 2");
    EXPECT_EQ(store->rewardText[0]->text(), "1000");

    watch(0);
    watch(0);
    EXPECT_EQ(Data::AdType, Data::kStoreOffer);
    EXPECT_EQ(progress(0), "2 / 3");
    EXPECT_EQ(engine::preferences().getInt("GetWatchVideo1", -1), 2);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    watch(0);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);
    EXPECT_EQ(progress(0), "0 / 3");
    EXPECT_EQ(engine::preferences().getInt("GetWatchVideo1", -1), 0);

    watch(1);
    // Offer 1 had one video stored and needs two, so a single video pays its 300 on top of the
    // 1000 from offer 0.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1300) << "the count stored before paid with one more";
    EXPECT_EQ(progress(1), "0 / 2");
    EXPECT_TRUE(log.contains("RewardGiven"));
    const auto& events = services.analytics.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().value("placement", ""), "Get_Watch Status");
}

TEST_F(StoreOffers, ACountStoredPastALoweredTargetPaysAtTheNextVideo) {
    // Seven is already past the target of three. The next video makes eight, so the payment has to
    // test for reaching the target, not for equalling it.
    engine::preferences().setInt("GetWatchVideo1", 7);
    openStore();
    watch(0);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);
    EXPECT_EQ(progress(0), "0 / 3");
}

TEST_F(StoreOffers, AVideoForAnOfferTheStoreDoesNotHoldCountsNothing) {
    openStore();
    // The offers are 0 and 1, so both indexes fall outside the lists. Each attempt logs one error
    // and stores no count.
    watch(2);
    watch(-1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_FALSE(engine::preferences().hasKey("GetWatchVideo3"));
    EXPECT_EQ(log.count(engine::log::Level::Error), 2);
}

}  // namespace
