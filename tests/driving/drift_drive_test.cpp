/*
 * Drives the physics car into a handbrake slide and out again, following one drift from detection
 * through scoring to the coins it pays. The detector on the car reports to the display, which
 * banks the result in the preferences, so the test works on a store of its own.
 */
#include <gtest/gtest.h>

#include "driving/DriftCanvasManager.h"
#include "driving/DriftPhysics.h"
#include "driving/drift_display_fixture.h"
#include "runtime/preferences/installed_preferences.h"
#include "state/PrefsManager.h"
#include "vehicle/vehicle_fixture.h"

namespace engine::testing {
namespace {

// A save-data store of the test's own that outlives the engine.
struct FreshPrefs {
    // Declared before the installation that refers to it, and so destroyed after it. Listing this
    // struct as the first base does the same for the engine in VehicleTest.
    MemoryPreferenceStore store;
    InstalledPreferences installed{store};
};

// The physics car with the game's drift detector and display, driven by hand.
class DriftDrive : public FreshPrefs, public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        display = DriftDisplay::build();
        drift = &car->addComponent<DriftPhysics>();
        drift->driftCanvasManager = display.manager;
    }

    DriftDisplay display;
    DriftPhysics* drift = nullptr;
};

TEST_F(DriftDrive, AHandbrakeTurnAtSpeedIsReportedByTheControllerAndBanksADriftInCoins) {
    PrefsManager::SetCoinsValue(100);
    reach(20);
    EXPECT_FALSE(drift->isDrifting);
    controller->steerInput = 0.6f;
    controller->handbrakeInput = 1;
    bool scored = false;
    for (int i = 0; i < 60; ++i) {
        steps(1);
        // Scoring may end before the slide does, so one sighting in any step is enough.
        scored = scored || drift->isDriftScoring;
    }
    EXPECT_TRUE(scored);
    controller->steerInput = 0;
    controller->handbrakeInput = 0;
    controller->brakeInput = 1;
    // The drift ends some time after the brakes go on; 500 steps bound the wait.
    for (int i = 0; i < 500 && drift->isDrifting; ++i) steps(1);

    ASSERT_FALSE(drift->isDrifting);
    EXPECT_GT(drift->driftPointTotal, 0);
    EXPECT_EQ(display.flourish->currentState(), "PointGood");
    EXPECT_EQ(PrefsManager::GetCoinsValue(),
              100 + DriftCanvasManager::CoinsForPoints(drift->driftPointTotal));
}

}  // namespace
}  // namespace engine::testing
