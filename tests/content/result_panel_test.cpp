/*
 * Plays level 1 of the shipped game up to its complete and fail panels and follows the money: what
 * is paid, what the panels show and what their buttons do. The constructor puts a fake ad provider
 * on an object that survives scene loads, sets the session in the preferences and starts the
 * gameplay scene. The tests then end the level, let the panel's count run and press its buttons.
 * Coins are read back from PrefsManager, so the checks cover the stored balance as well as the
 * displayed text.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/content_loader.h"
#include "content/scene_list.h"
#include "frontend/Data.h"
#include "frontend/MoneyCounterAdd.h"
#include "gameplay/LevelManager.h"
#include "gameplay/UiManagerObject.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "state/PrefsManager.h"
#include "support/FakeAds.h"
#include "support/game_test.h"

namespace {

// Level 1 of the shipped game, its result panels as a player meets them.
class ShippedResultPanels : public testing_support::GameTest {
  protected:
    ShippedResultPanels() : game(content::loadGameContent(content::contentFolder())) {
        content::registerGameScenes(engine, game);
        // Created before the gameplay scene is loaded, so it has to be marked to survive, or it
        // would go with the scene it was made in. ads is a borrowed pointer to the component on
        // it.
        engine::GameObject& mediation = engine::createObject("Mediation");
        engine::keepAcrossSceneLoads(mediation);
        ads = &mediation.addComponent<testing_support::FakeAds>();
        PrefsManager::SetGameMode(PrefsManager::LevelModeValue);
        PrefsManager::SetLevelMode(0);
        PrefsManager::SetCurrentLevel(1);
        PrefsManager::SetSelectedPlayerValue(0);
        engine::scenes::loadAsync(content::GamePlayScene);
        engine.runFor(1.0, kFrame);
    }
    // Looks the instance up on each call, so after a restart it yields the new scene's HUD. A
    // reference kept from before the restart would not.
    static UiManagerObject& hud() { return *UiManagerObject::instance; }
    static MoneyCounterAdd& counter(const engine::Ref<engine::GameObject>& panel) {
        return *panel->getComponent<MoneyCounterAdd>();
    }
    static bool tap(const engine::GameObject& button) {
        return button.getComponent<engine::ui::Button>()->click();
    }
    // False means either that the panel has no such child or that its button did not take the
    // click.
    static bool tap(const engine::Ref<engine::GameObject>& panel, const char* name) {
        const engine::Transform* found = panel->transform().find(name);
        return found && tap(found->gameObject());
    }
    // Steps through each objective in turn; finishing the last one ends the level and brings up
    // the complete panel.
    void completeTheLevel() {
        FW_LevelProperties& level = *LevelManager::instace->CurrentLevelProperties;
        for (std::size_t i = 0; i < level.LevelObjective.size(); ++i) level.Nextobjective();
    }
    // Index 0 is level 1, the level the constructor starts.
    int reward() const { return game.levels[0].reward; }

    content::GameContent game;
    testing_support::FakeAds* ads = nullptr;
};

TEST_F(ShippedResultPanels, ACompletedLevelPaysItsRewardAndDoublesItOnceThroughARewardedAd) {
    PrefsManager::SetCoinsValue(40);
    completeTheLevel();
    MoneyCounterAdd& panel = counter(hud().Complete);
    ASSERT_TRUE(hud().Complete->activeSelf());
    // The reward is in the balance at once, before the panel has counted up to it.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 40 + reward());
    EXPECT_FALSE(tap(panel.AllButton, "NextButton")) << "the buttons wait for the count";
    engine.runFor(2.5, kFrame);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // Two taps before the first ad opens; each ad's reward comes in the end.
    ASSERT_TRUE(tap(*panel.DoubleRewardBtn));
    // takeReward() hands over the pending reward callback instead of running it, so the second tap
    // comes while the first ad is still unpaid.
    auto first = ads->takeReward();
    ASSERT_TRUE(tap(*panel.DoubleRewardBtn));
    auto second = ads->takeReward();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Data::AdType, Data::kDoubleLevelReward);
    first();
    second();
    // Two callbacks ran but the reward was doubled once. With a reward of 100, say, the balance is
    // 240, not 340.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 40 + 2 * reward());
    EXPECT_FALSE(panel.DoubleRewardBtn->activeSelf());
    EXPECT_EQ(panel.rewradMoneyText[0]->text(), std::to_string(2 * reward()));
    EXPECT_EQ(panel.rewradMoneyText[1]->text(), std::to_string(40 + 2 * reward()));
    int doubles = 0;
    // Events without a placement read as an empty string and add nothing; each match adds one.
    for (const auto& event : services.analytics.events())
        doubles += event.value("placement", "") == "Get_2X_Coins";
    EXPECT_EQ(doubles, 1);

    ASSERT_TRUE(tap(panel.AllButton, "NextButton"));
    engine.runFor(0.1, kFrame);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 2);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 40 + 2 * reward())
        << "paid once, not again on leaving";
}

TEST_F(ShippedResultPanels, TheFailPanelFinishesItsCountOnTheFrozenGameAndShowsItsButtons) {
    PrefsManager::SetCoinsValue(5000);
    hud().ShowFail();
    MoneyCounterAdd& panel = counter(hud().Fail);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the game freezes as the panel opens";
    // Checked before any frame runs: the deduction is taken as the panel opens, not when its count
    // ends.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 5000 + reward() - MoneyCounterAdd::kFailDeduction);
    engine.runFor(2.5, kFrame);
    EXPECT_TRUE(panel.AllButton->activeSelf());
    // The first text shows the net result of the level, reward less deduction, not the player's
    // balance.
    EXPECT_EQ(panel.rewradMoneyText[0]->text(),
              std::to_string(reward() - MoneyCounterAdd::kFailDeduction));
    ASSERT_TRUE(tap(panel.AllButton, "RestartButton"));
    engine.runFor(0.1, kFrame);
    EXPECT_EQ(engine::scenes::active().name(), content::GamePlayScene);
    // hud() now returns the reloaded scene's HUD; panel above still refers to the old one and must
    // not be used here.
    EXPECT_FALSE(hud().Fail->activeSelf()) << "a fresh level";
}

}  // namespace
