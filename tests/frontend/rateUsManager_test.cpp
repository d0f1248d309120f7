/*
 * Opens the rating prompt from the menu and checks that it slows and mutes the game, that both
 * answers restore time and sound, and that one prompt object survives repeated menu loads. The
 * prompt is reached through a static instance, which is what a reload must leave unchanged.
 */
#include "frontend/rateUsManager.h"

#include <gtest/gtest.h>

#include "frontend/menu_scene_fixture.h"
#include "platform/audio.h"
#include "platform/engine/time.h"
#include "state/PrefsManager.h"

namespace {

using testing_support::MenuSceneTest;

class RateUsTest : public MenuSceneTest {
  protected:
    int prompts() {
        int count = 0;
        engine::detail::forEachLiveObject([&](engine::GameObject& object) {
            // The comparison adds 1 for each object that carries the component; returning true
            // keeps the walk going through all of them.
            count += object.getComponent<rateUsManager>() != nullptr;
            return true;
        });
        return count;
    }
};

TEST_F(RateUsTest, ThePromptSlowsAndSilencesTheGameAndEitherButtonGivesBothBack) {
    // A volume other than 1 shows that closing the prompt restores the player's setting and not
    // simply full sound.
    PrefsManager::SetSound(0.6f);
    for (const char* answer : {"RateLaterButton", "RateNowButton"}) {
        SCOPED_TRACE(answer);
        openMenu();
        tap("RateUsButton");
        EXPECT_TRUE(shown("RateUsPrompt"));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), rateUsManager::kPromptTimeScale);
        EXPECT_FLOAT_EQ(engine::audioListener().volume(), 0.0f);
        tap(answer);
        EXPECT_FALSE(shown("RateUsPrompt"));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(engine::audioListener().volume(), 0.6f);
    }
    EXPECT_EQ(services.application.openedUrls().size(), 1u) << "only rating opens the store";
}

TEST_F(RateUsTest, OnePromptLivesOnAcrossLoadsAndNoneWhileTheStatusIsSet) {
    openMenu();
    const rateUsManager* first = rateUsManager::instance.get();
    ASSERT_NE(first, nullptr);
    openMenu();
    // An extra frame gives a second prompt brought in by the reload time to go before the count.
    frames(1);
    EXPECT_EQ(rateUsManager::instance.get(), first);
    EXPECT_EQ(prompts(), 1);
    tap("RateUsButton");
    EXPECT_TRUE(shown("RateUsPrompt"));
    tap("RateLaterButton");

    prefs.setInt(PrefsManager::RateUsStatus.key, 1);
    openMenu();
    tap("RateUsButton");
    EXPECT_FALSE(shown("RateUsPrompt"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
