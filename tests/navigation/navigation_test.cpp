/*
 * Checks that a navigation marker stays hidden until a player is set, then takes its distance from
 * the player and its bearing from the camera's heading, with one frame run before the readings so
 * the markers can update.
 */
#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "platform/navigation.h"

namespace engine::testing {
namespace {

TEST_F(EngineTest, NavigationMarkersKeepDistanceAndBearingFromThePlayersView) {
    auto& markers = createObject("Hud").addComponent<NavigationMarkers>();
    GameObject& player = createObject("Player");
    GameObject& camera = createObject("Camera");
    GameObject& goal = createObject("Goal");
    goal.transform().setPosition({10, 5, 10});
    markers.addTarget(goal);
    frames(1);
    EXPECT_FALSE(markers.markerFor(goal)->visible);  // no player yet

    markers.setPlayer(&player.transform());
    markers.setPlayerCamera(&camera.transform());
    frames(1);
    const NavigationMarkers::Marker& marker = *markers.markerFor(goal);
    EXPECT_TRUE(marker.visible);
    // Height counts: from the origin to (10, 5, 10) is sqrt(100 + 25 + 100) = 15.
    EXPECT_NEAR(marker.distance, 15.0f, 1e-4);
    EXPECT_NEAR(marker.bearing, 45.0f, 1e-3);  // ahead and to the right

    camera.transform().setRotation(Quaternion::euler(0, 90, 0));
    frames(1);
    // Only the camera turned: 45 - 90 = -45, now to the left.
    EXPECT_NEAR(markers.markerFor(goal)->bearing, -45.0f, 1e-3);

    goal.setActive(false);
    frames(1);
    EXPECT_FALSE(markers.markerFor(goal)->visible);
    markers.removeTarget(goal);
    EXPECT_EQ(markers.markerFor(goal), nullptr);
}

}  // namespace
}  // namespace engine::testing
