/*
 * Builds the mediation object from the shipped data, clicks the button of its forced-update panel
 * and checks the address that the application service was asked to open. The address joins the
 * store base given to the builder with the application's identifier.
 */
#include "frontend/UpdateNow.h"

#include <gtest/gtest.h>

#include "content/content_loader.h"
#include "content/mediation_data.h"
#include "content/scene_builders.h"
#include "platform/engine/objects.h"
#include "platform/ui/button.h"
#include "support/ad_services_test.h"
#include "support/game_test.h"

namespace {

class UpdateNowTest : public testing_support::GameTest {
  protected:
    // The instance is static and outlives the test, so it is cleared here; otherwise a later test
    // would find one whose object is gone.
    ~UpdateNowTest() override { Fennwick_Mediation::Fennwick_Admob::Instance = {}; }
};

TEST_F(UpdateNowTest, TheForcedUpdatePanelsButtonOpensTheGamesStorePage) {
    services.application.setIdentifier("com.studio.drivegame");
    content::buildMediation(
        content::loadMediationData(content::contentFolder()),
        [](engine::GameObject& object) -> Fennwick_Mediation::Fennwick_Admob& {
            return object.addComponent<testing_support::RecordingAdmob>();
        },
        "https://store.example");
    engine::GameObject& panel = *Fennwick_Mediation::Fennwick_Admob::Instance->UpdatePanel;
    // The panel is switched on first, as the button is clicked the way a player would meet it.
    panel.setActive(true);
    ASSERT_TRUE(engine::findByName("UpdateNowButton")->getComponent<engine::ui::Button>()->click());
    EXPECT_EQ(services.application.openedUrls(),
              std::vector<std::string>{
                  "https://store.example/store/apps/details?id=com.studio.drivegame"});
}

}  // namespace
