#include "driving/drift_display_fixture.h"

#include <string>

#include "driving/AutoDesactive.h"
#include "platform/engine/objects.h"
#include "support/hidden_object.h"

namespace engine::testing {
namespace {

AudioSource& sound(GameObject& object, const std::string& clip) {
    AudioSource& source = object.addComponent<AudioSource>();
    source.setClip({clip, 1.0f});
    return source;
}

template <class T>
T& widget(const std::string& name, Transform& parent) {
    return createObject(name, &parent).addComponent<T>();
}

}  // namespace

DriftDisplay DriftDisplay::build() {
    DriftDisplay parts;
    GameObject& root = *testing_support::hidden("DriftCanvas", nullptr);
    Transform& at = root.transform();
    parts.manager = &root.addComponent<DriftCanvasManager>();
    parts.success = &sound(root, "DriftGood");
    parts.wheelAll = &createObject("WheelAll", &at);
    parts.wheel = &widget<ui::Image>("Wheel", parts.wheelAll->transform());
    parts.wheel->setType(ui::ImageType::Filled);
    parts.factor = &widget<ui::Text>("Factor", at);
    parts.point = &widget<ui::Text>("Point", at);
    parts.pointEnd = &widget<ui::Text>("PointEnd", at);
    parts.flourish = &parts.pointEnd->gameObject().addComponent<Animator>();
    parts.pointEnd->gameObject().addComponent<AutoDesactive>();
    parts.coins = &widget<ui::Text>("TotalCoins", at);
    parts.coinSound = &sound(createObject("CoinSound", &at), "Coins");
    parts.sound4x = &sound(createObject("Sound4x", &at), "Multiplier4");
    parts.freeFlight = testing_support::hidden("FreeFlight", &at).get();

    DriftCanvasManager& manager = *parts.manager;
    manager.canvasWheelAll = parts.wheelAll;
    manager.imgWheel = parts.wheel;
    manager.textFactor = parts.factor;
    manager.textPoint = parts.point;
    manager.textPointEnd = parts.pointEnd;
    manager.totalCoins = parts.coins;
    manager.audioCoin = parts.coinSound;
    manager.audio4x = parts.sound4x;
    manager.FreeFlight = parts.freeFlight;
    root.setActive(true);
    return parts;
}

}  // namespace engine::testing
