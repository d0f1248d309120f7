/*
 * Builds the gameplay scene that session tests run in, and gives them ways to act on it and read
 * the outcome. Loading "GamePlay" runs buildGamePlay(), which records the built objects in `scene`
 * and then copies the test's settings onto their components, so a setting changed after the load
 * has no effect on that session. Tests then press buttons through tap() and read the sent
 * analytics back through progression().
 */
#include "gameplay/session_fixture.h"

#include "gameplay/TimeController.h"
#include "platform/physics/rigid_body.h"
#include "platform/timeline.h"
#include "platform/ui/button.h"

namespace engine::testing {

std::vector<std::string> SessionTest::progression() const {
    std::vector<std::string> sent;
    for (const nlohmann::json& event : services.analytics.events()) {
        // value() returns the given default for a missing key, so an event without this field is
        // skipped instead of throwing.
        if (event.value("event", "") != "progression") continue;
        sent.push_back(event.value("status", "") + " " + event.value("name", "") + " " +
                       std::to_string(event.value("score", 0)));
    }
    return sent;
}

namespace {

// The first object of that name under `at`, at any depth.
const Transform* findBelow(const Transform& at, const std::string& name) {
    // Depth first: a child's whole subtree is searched before its next sibling, and `at` itself is
    // not matched.
    for (const Transform* child : at.children()) {
        if (child->gameObject().name() == name) return child;
        if (const Transform* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

bool SessionServices::tap(const Ref<GameObject>& panel, const std::string& button) {
    // A null panel, an unknown name and an object without a Button all end as false; otherwise
    // click() decides the result.
    const Transform* found = panel ? findBelow(panel->transform(), button) : nullptr;
    auto* pressed = found ? found->gameObject().getComponent<ui::Button>() : nullptr;
    return pressed && pressed->click();
}

void SessionTest::buildGamePlay() {
    const content::GamePlayParts built =
        content::buildGamePlayScene(testing_support::smallGame(game));
    LevelManager& manager = *built.levels;
    OpenWorldManager& open = *built.openWorld;
    scene = {};
    scene.hud = built.hud->gameObject();
    scene.levels = manager.Levels;
    scene.vehicles = manager.Players;
    scene.character = manager.TpsPlayer;
    scene.freeMode = manager.FreeMode;
    scene.navigationCanvas = manager.canvashud;
    scene.freeCarPoint = open.CarPostiom;
    scene.freeCharacterPoint = open.TpsPosition;

    built.hud->TotalLevels = totalLevels;
    // Sessions outside list 0 count down from the timer's own value: give them time.
    built.hud->TimeBar->getComponent<TimeController>()->timeToCompleteLevel =
        static_cast<float>(game.timeLimit);
    open.isCutScene = cutScene;
    open.Director->setDuration(5.0);
    for (const Ref<GameObject>& root : manager.Levels) {
        root->getComponent<FW_LevelProperties>()->freemode = shuffledLevel;
    }
    // Parked as the garage leaves them, with some motion left over that the
    // session start must take away.
    for (const Ref<GameObject>& vehicle : manager.Players) {
        RigidBody& body = *vehicle->getComponent<RigidBody>();
        body.setVelocity({3, 0, 0});
        body.setAngularVelocity({0, 1, 0});
    }
}

}  // namespace engine::testing
