/*
 * Assembles the drift display as one object tree under a single root that carries
 * DriftCanvasManager. Each gauge, text and sound part is made as a child and handed to one of the
 * manager's fields. The root is created hidden and activated as the last step, so a new part must
 * be added before that call.
 */
#include "content/drift_display.h"

#include <string>

#include "content/scene_parts.h"
#include "driving/AutoDesactive.h"
#include "driving/DriftCanvasManager.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content {
namespace {

engine::AudioSource& sound(engine::GameObject& object, const std::string& clip) {
    auto& source = object.addComponent<engine::AudioSource>();
    source.setClip({clip, 1.0f});
    return source;
}

engine::ui::Text& text(const std::string& name, engine::Transform& parent) {
    return child(name, parent).addComponent<engine::ui::Text>();
}

}  // namespace

// Built inactive and shown once whole, so the display's creation finds every
// part in place, in a scene builder or outside one.
DriftCanvasManager& buildDriftDisplay() {
    engine::GameObject& root = hiddenChild("DriftCanvas", nullptr);
    engine::Transform& at = root.transform();
    auto& display = root.addComponent<DriftCanvasManager>();
    // This source sits on the root itself and is not stored in a display field, unlike the coin
    // and 4x sounds.
    sound(root, "DriftGood");
    display.canvasWheelAll = child("WheelAll", at);
    display.imgWheel =
        child("Wheel", display.canvasWheelAll->transform()).addComponent<engine::ui::Image>();
    display.imgWheel->setType(engine::ui::ImageType::Filled);
    display.textFactor = text("Factor", at);
    display.textPoint = text("Point", at);
    display.textPointEnd = text("PointEnd", at);
    display.textPointEnd->gameObject().addComponent<engine::Animator>();
    display.textPointEnd->gameObject().addComponent<AutoDesactive>();
    display.totalCoins = text("TotalCoins", at);
    display.audioCoin = sound(child("CoinSound", at), "Coins");
    display.audio4x = sound(child("Sound4x", at), "Multiplier4");
    // Hidden on its own account, so activating the root below does not show it.
    display.FreeFlight = hiddenChild("FreeFlight", &at);
    root.setActive(true);
    return display;
}

}  // namespace content
