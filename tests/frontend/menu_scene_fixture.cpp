/*
 * Gives the menu tests the shipped scenes and a way to use them as a player would. The constructor
 * registers the scenes and builds the sound manager and event system; openMenu then loads the
 * menu, and the lookups find live objects by name for reading or tapping. Lookups throw when a
 * name is missing, so a renamed widget fails its test at once.
 */
#include "frontend/menu_scene_fixture.h"

#include <gtest/gtest.h>

#include "content/content_loader.h"
#include "content/scene_builders.h"
#include "content/scene_list.h"
#include "platform/audio.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "state/SoundManager.h"
#include "support/FakeAds.h"

namespace testing_support {

const content::GameContent& shippedContent() {
    // Loaded on the first call and shared by every later one, so it stays const.
    static const content::GameContent content = content::loadGameContent(content::contentFolder());
    return content;
}

MenuSceneTest::MenuSceneTest() {
    services.calendar.pinTo(kToday);
    content::registerGameScenes(engine, shippedContent());
    sound = &content::buildSoundManager();
    content::buildEventSystem();
}

void MenuSceneTest::openMenu(bool keepDailyReward) {
    engine::scenes::loadAsync(content::MenuScene);
    // The load does not finish inside the call; the frames let the scene come in and its
    // components start before anything is looked up.
    frames(2);
    if (!keepDailyReward && shown("DailyRewardPanel")) tap("DailyRewardClose");
}

engine::GameObject& MenuSceneTest::object(const std::string& name) const {
    engine::GameObject* found = nullptr;
    engine::detail::forEachLiveObject([&](engine::GameObject& candidate) {
        // Returning true goes on to the next object and false stops, so the first match wins when
        // several share a name.
        if (candidate.name() != name) return true;
        found = &candidate;
        return false;
    });
    if (!found) throw std::runtime_error("no object named " + name);
    return *found;
}

std::string MenuSceneTest::text(const std::string& name) const {
    const engine::GameObject& label = object(name);
    const auto* own = label.getComponent<engine::ui::Text>();
    // The object's own text comes before one found below it, so a button's name also gives its
    // label. An object without either gives an empty string.
    if (own) return own->text();
    const auto* inside = label.getComponentInChildren<engine::ui::Text>(true);
    return inside ? inside->text() : std::string();
}

engine::Vector2 MenuSceneTest::centreOf(const std::string& name) const {
    const auto* widget = object(name).getComponent<engine::ui::Widget>();
    if (!widget) throw std::runtime_error(name + " is not a widget");
    return engine::ui::EventSystem::screenRect(*widget).center();
}

// As a player does, the tap waits for the short loading overlay of a screen
// change to go first.
void MenuSceneTest::tap(const std::string& name) {
    engine.runUntil([this] { return !shown("FakeLoading"); }, 2.0, kFrame);
    // The centre is worked out after the wait, when the new screen is up. Press and release need a
    // frame each, or the event system would not see them as two states.
    services.pointer.press(centreOf(name));
    frames(1);
    services.pointer.release();
    frames(1);
}

FakeAds& MenuSceneTest::installAds() {
    engine::GameObject& mediation = engine::createObject("Mediation");
    engine::keepAcrossSceneLoads(mediation);
    return mediation.addComponent<FakeAds>();
}

int MenuSceneTest::clicks() const {
    // The effects channel is the sound manager's first child; without it or its audio source the
    // count is zero.
    const engine::Transform* effects = sound->transform().child(0);
    const auto* source =
        effects ? effects->gameObject().getComponent<engine::AudioSource>() : nullptr;
    return source ? source->playCount() : 0;
}

}  // namespace testing_support
