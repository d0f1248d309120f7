/*
 * Plays the shipped gameplay scene in free mode and checks which camera is in charge, where it
 * stands and what it follows. The fixture loads the scene and lets it run for a second, and the
 * tests then act through the managers or by clicking named buttons. Time passes only through
 * engine.runFor, so delays are tested by running to just before and just after them. The character
 * tests use a fake ad whose reward is given by hand, which separates asking for a switch from
 * getting it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/content_loader.h"
#include "content/scene_list.h"
#include "driving/CameraMove.h"
#include "driving/MirrorReflectionNew.h"
#include "driving/PlayerCamera_New.h"
#include "frontend/CameraMovement.h"
#include "frontend/Data.h"
#include "frontend/SlectionManger.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/UiManagerObject.h"
#include "math/near.h"
#include "platform/character.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/vehicle/chase_camera.h"
#include "state/PrefsManager.h"
#include "support/FakeAds.h"
#include "support/game_test.h"

namespace {

using engine::Vector3;

// The free-mode start of the shipped scene: the character by the first car,
// facing the shop window down the street.
class GamePlayCameras : public testing_support::GameTest {
  protected:
    GamePlayCameras() : game(content::loadGameContent(content::contentFolder())) {
        // The scenes must be registered before one is loaded by name, and the mode and chosen
        // player are stored before the load so that the scene starts with them. The second of
        // running lets the asynchronous load finish.
        content::registerGameScenes(engine, game);
        PrefsManager::SetGameMode(PrefsManager::FreeModeValue);
        PrefsManager::SetSelectedPlayerValue(0);
        engine::scenes::loadAsync(content::GamePlayScene);
        engine.runFor(1.0, kFrame);
    }
    static engine::GameObject& named(const std::string& name) {
        engine::GameObject* found = engine::findByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static void tap(const std::string& name) {
        EXPECT_TRUE(named(name).getComponent<engine::ui::Button>()->click()) << name;
    }
    engine::Camera& tpsCamera() const { return *LevelManager::instace->Tpscamera; }

    content::GameContent game;
};

TEST_F(GamePlayCameras, AtTheWheelTheChaseCameraSitsBehindTheCarTheRigIsPointedAt) {
    GameManager& vehicles = *GameManager::Instance;
    engine::GameObject& car = *LevelManager::instace->SelectedPlayer;
    // Names the car to enter, so it is set before GetInVehicle.
    vehicles.CurrentCar = car;
    vehicles.GetInVehicle();
    engine.runFor(6.0, kFrame);

    const engine::ChaseCamera& package = *LevelManager::instace->vehicleCamera;
    // The package still has the car as its target but leaves the camera alone; CameraMove on the
    // vehicle camera does the placing.
    EXPECT_FALSE(package.placesCamera);
    EXPECT_EQ(package.target(), &car);
    const engine::Transform& view = *vehicles.VehicleCamera;
    const auto* chase = view.gameObject().getComponent<CameraMove>();
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(engine::Camera::main(), view.gameObject().getComponent<engine::Camera>());
    const float pitch = 19.0f * engine::kDeg2Rad;
    // The offset direction is 1 back and sin(19°) = 0.326 up, of length 1.052. Scaled to 9 m it
    // gives 8.56 m behind the car and 2.79 m up, on top of the 3 m base: 5.79 m above the car.
    const float length = std::sqrt(1.0f + std::sin(pitch) * std::sin(pitch));
    const Vector3 expected = car.transform().position() -
                             car.transform().forward() * (9.0f / length) +
                             Vector3{0, 3.0f + 9.0f * std::sin(pitch) / length, 0};
    EXPECT_TRUE(engine::test::near(view.position(), expected, 0.05f));
}

TEST_F(GamePlayCameras, OnFootTheOrbitCameraFramesTheCharacterAndTheShopWindowReflectsForIt) {
    const engine::GameObject& character = *LevelManager::instace->TpsPlayer;
    const auto& orbit = *tpsCamera().getComponent<PlayerCamera_New>();
    EXPECT_EQ(orbit.target, &character.transform());
    const Vector3 lookAt = character.transform().position() + Vector3{0, 1.6f, 0};
    // Only the distance to a point 1.6 m above the character's position is fixed, so the orbit
    // angle is free.
    EXPECT_NEAR((tpsCamera().transform().position() - lookAt).magnitude(), 3.4f, 0.05f);
    EXPECT_EQ(character.getComponent<engine::CharacterInput>()->cameraTransform,
              &tpsCamera().transform());

    const auto& window = *named("ShopWindow").getComponent<MirrorReflectionNew>();
    const engine::RenderTexture& reflection = *window.m_ReflectionTexture;
    // The scene has already been running, so the difference is what counts: 30 renders in half a
    // second at 60 frames a second.
    const std::int64_t before = reflection.renderCount();
    engine.runFor(0.5, kFrame);
    EXPECT_EQ(reflection.renderCount() - before, 30) << "one render a frame for its one viewer";
    // The window keeps a reflection camera for a given viewer, and the last render must come from
    // the one belonging to the on-foot camera.
    EXPECT_EQ(reflection.lastRender()->camera,
              window.reflectionCameraOf(tpsCamera())->instanceId());
    EXPECT_TRUE(tpsCamera().lastRender().saw(
        named("ShopWindow").getComponent<engine::Renderer>()->instanceId()));
}

TEST_F(GamePlayCameras, TheCharacterSwitchRisesCutsAtThreeAndAHalfSecondsAndHandsOverTheControls) {
    engine::GameObject& first = *LevelManager::instace->TpsPlayer;
    const UiManagerObject& hud = *UiManagerObject::instance;
    auto& orbit = *tpsCamera().getComponent<PlayerCamera_New>();
    const auto& mover = *tpsCamera().getComponent<CameraMovement>();
    ASSERT_EQ(mover.TpsPlayer.size(), 3u);
    engine::GameObject& picked = *mover.TpsPlayer[2];
    // Present before any button is tapped, so that the ad request reaches the fake and waits for
    // grantReward.
    auto& ads = engine::createObject("Mediation").addComponent<testing_support::FakeAds>();
    tap("CharactersButton");
    ASSERT_TRUE(mover.slc_->gameObject().activeSelf());
    tap("Character2");
    EXPECT_EQ(mover.slc_->NameText->text(), game.town.characters[2].name);
    tap("VideoSwitchButton");
    ads.grantReward();
    EXPECT_FALSE(mover.slc_->gameObject().activeSelf());
    // The orbit has to let go, because the glide moves this same camera.
    EXPECT_FALSE(orbit.enabled());
    EXPECT_TRUE(hud.fadeimage->activeSelf());
    const auto& onFoot = *hud.panels.TpsControle->getComponent<engine::ui::CanvasGroup>();
    EXPECT_EQ(onFoot.alpha(), 0.0f);
    EXPECT_TRUE(first.getComponent<engine::RigidBody>()->isKinematic());

    // The first glide of the scene takes the component's 2 s up to the look-out.
    engine.runFor(2.05, kFrame);
    const engine::Transform& lookout = *first.transform().find("Hight");
    EXPECT_TRUE(engine::test::near(tpsCamera().transform().position(), lookout.position(), 1e-3f));
    engine.runFor(1.4, kFrame);
    EXPECT_FALSE(picked.activeSelf()) << "3.45 s: not yet";

    // Now 3.55 s in, just past the cut. The run of 0.5 s further down reaches 4.05 s, past the end
    // of the fade at 4 s.
    engine.runFor(0.1, kFrame);
    EXPECT_TRUE(picked.activeSelf());
    EXPECT_FALSE(picked.getComponent<engine::RigidBody>()->isKinematic());
    EXPECT_EQ(GameManager::Instance->TPSPlayer, &picked);
    EXPECT_TRUE(orbit.enabled());
    EXPECT_EQ(orbit.target, &picked.transform());
    EXPECT_EQ(onFoot.alpha(), 1.0f);
    EXPECT_TRUE(picked.getComponent<engine::CharacterInput>()->enabled());
    EXPECT_FALSE(first.getComponent<engine::CharacterInput>()->enabled());
    EXPECT_TRUE(hud.fadeimage->activeSelf()) << "the fade goes half a second after the cut";
    engine.runFor(0.5, kFrame);
    EXPECT_FALSE(hud.fadeimage->activeSelf());

    // The new character walks, relative to the camera; the one left stands frozen.
    const Vector3 left = first.transform().position();
    const Vector3 from = picked.transform().position();
    services.touch.setAxis(engine::TouchControls::kVertical, 1);
    engine.runFor(1.0, kFrame);
    // Height is dropped from both vectors, since the camera looks down and only the direction over
    // the ground matters. A dot product of 0.95 allows about 18 degrees between them.
    Vector3 walked = picked.transform().position() - from;
    walked.y = 0;
    Vector3 heading = tpsCamera().transform().forward();
    heading.y = 0;
    EXPECT_GT(walked.magnitude(), 2.0f);
    EXPECT_GT(dot(walked.normalized(), heading.normalized()), 0.95f);
    EXPECT_TRUE(engine::test::near(first.transform().position(), left, 1e-4f));
}

TEST_F(GamePlayCameras, TheSwitchComesWithTheRewardEvenWhenThePanelWasClosedDuringTheAd) {
    auto& ads = engine::createObject("Mediation").addComponent<testing_support::FakeAds>();
    const auto& mover = *tpsCamera().getComponent<CameraMovement>();
    auto& orbit = *tpsCamera().getComponent<PlayerCamera_New>();
    // A static value outlives a single test, so it is cleared to prove that the tap sets it.
    Data::AdType = 0;
    tap("CharactersButton");
    tap("VideoSwitchButton");
    EXPECT_EQ(Data::AdType, SlectionManger::kRewardCode);
    // Either form of rewarded ad will do, but exactly one may be asked for.
    EXPECT_EQ(ads.count("showRewardVideo") + ads.count("showRewardInt"), 1);
    EXPECT_TRUE(mover.slc_->gameObject().activeSelf()) << "no switch before the reward";
    // Closed between the request and the reward, so the switch cannot depend on the panel still
    // being open.
    tap("CloseButton");
    ads.grantReward();
    EXPECT_FALSE(orbit.enabled()) << "the switch is under way";
    EXPECT_TRUE(UiManagerObject::instance->fadeimage->activeSelf());
    const auto& events = services.analytics.events();
    // Stops here when nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().value("placement", ""), "Get_Character");
}

TEST_F(GamePlayCameras, ThePanelsMoreGamesButtonOpensTheDevelopersPage) {
    tap("CharactersButton");
    tap("MoreGamesButton");
    // Comparing the whole list also proves that the tap opened one page and no other.
    EXPECT_EQ(services.application.openedUrls(),
              std::vector<std::string>{game.menu.links.developer});
}

}  // namespace
