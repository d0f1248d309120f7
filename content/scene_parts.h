#pragma once

#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/objects.h"
#include "platform/engine/transform.h"
#include "platform/math/color.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/button.h"

class IapPanel;

namespace content {

// Small helpers the gameplay scene's builders share.
engine::GameObject& child(const std::string& name, engine::Transform& parent,
                          engine::Vector3 at = {});
// Made inactive, as panels and objectives wait in the scene.
engine::GameObject& hiddenChild(const std::string& name, engine::Transform* parent);
// A named point with a heading, for start and exit points.
engine::Transform& pointAt(const std::string& name, engine::Transform* parent,
                           engine::Vector3 position, float yaw);
// Makes the object seen: its shape, size (in its own space) and colour.
engine::Renderer& addLook(engine::GameObject& object, engine::Shape shape, engine::Vector3 size,
                          engine::Color color);
// A push button on its own child object.
engine::ui::Button& button(const std::string& name, engine::Transform& parent);

// Binds a button to one operation of a component, as a scene binds a button's
// event: `operation` is a member function (or a callable taking the component).
// A component gone by the time of the tap is passed over.
template <class Component, class Operation>
void onTap(engine::ui::Button& tapped, Component& target, Operation operation) {
    tapped.onClick.addListener([target = engine::Ref<Component>(&target), operation] {
        if (Component* live = target.get()) std::invoke(operation, *live);
    });
}

// Binds a button to hiding a panel, as a panel's close button does.
void hideOnTap(engine::ui::Button& tapped, engine::GameObject& panel);

// Binds a rewarded offer: the tap asks `offers` for an ad with the reward code.
void offerOnTap(engine::ui::Button& tapped, IapPanel& offers, int code);

}  // namespace content
