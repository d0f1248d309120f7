/*
 * Creates the small pieces the scene builders assemble: child objects, hidden panels, placed
 * points, visible shapes and buttons. The tap helpers add listeners that run long after the
 * builder has returned, so they hold engine references and copied values, not references to
 * locals.
 */
#include "content/scene_parts.h"

#include "frontend/IapPanel.h"

namespace content {

engine::GameObject& child(const std::string& name, engine::Transform& parent, engine::Vector3 at) {
    engine::GameObject& object = engine::createObject(name, &parent);
    object.transform().setLocalPosition(at);
    return object;
}

engine::GameObject& hiddenChild(const std::string& name, engine::Transform* parent) {
    engine::GameObject& object = engine::createObject(name, parent);
    object.setActive(false);
    return object;
}

engine::Transform& pointAt(const std::string& name, engine::Transform* parent,
                           engine::Vector3 position, float yaw) {
    engine::GameObject& object = engine::createObject(name, parent);
    // Set with setPosition, unlike child, which uses setLocalPosition: the coordinates are the
    // scene's own and are not offset by the parent.
    object.transform().setPosition(position);
    object.transform().setEulerAngles({0, yaw, 0});
    return object.transform();
}

engine::Renderer& addLook(engine::GameObject& object, engine::Shape shape, engine::Vector3 size,
                          engine::Color color) {
    auto& renderer = object.addComponent<engine::Renderer>();
    renderer.setVisual({.shape = shape, .size = size, .color = color, .mesh = {}});
    return renderer;
}

engine::ui::Button& button(const std::string& name, engine::Transform& parent) {
    return child(name, parent).addComponent<engine::ui::Button>();
}

void hideOnTap(engine::ui::Button& tapped, engine::GameObject& panel) {
    // The listener may outlive the panel, so it keeps a Ref and tests it at the tap; a captured
    // plain reference would dangle once the panel was destroyed.
    tapped.onClick.addListener([panel = engine::Ref<engine::GameObject>(&panel)] {
        if (panel) panel->setActive(false);
    });
}

void offerOnTap(engine::ui::Button& tapped, IapPanel& offers, int code) {
    // The code is captured by value because this parameter is gone by the time of the tap.
    onTap(tapped, offers, [code](IapPanel& panel) { panel.ShowRewardedAd(code); });
}

}  // namespace content
