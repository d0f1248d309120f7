/*
 * Builds a game object around its transform and passes activation and attaching on to
 * ObjectLifetime, which runs the hooks they call for.
 */
#include "platform/engine/game_object.h"

#include "platform/engine/log.h"
#include "runtime/engine/object_lifetime.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->owner_ = this;
    // A shortcut only; components_ owns the transform, as its first entry.
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    // A rejected layer leaves the old one in place: 31 is accepted, 32 is not.
    if (layer < 0 || layer > 31) {
        log::error("Layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0 to 31");
        return;
    }
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    ObjectLifetime::setActive(*this, active);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    ObjectLifetime::attach(*this, std::move(component));
}

}  // namespace engine
