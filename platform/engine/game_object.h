#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace engine {

class Scene;

namespace detail {

// Component lookups ask the same question of the same few concrete types over
// and over, and a failing dynamic_cast walks the whole class hierarchy
// comparing type names. So the answer for each concrete type is remembered,
// with its pointer adjustment (fixed for a given most-derived type), in a small
// table addressed by the type's identity: a game has a hundred and more
// concrete components, and a lookup should cost one compare, not a walk past
// all of them. Main thread only, like every lookup.
template <class T>
T* componentCast(Component* component) {
    struct Answer {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool converts = false;
    };
    // Open addressing, kept at most half full; the size stays a power of two.
    static std::vector<Answer> table(32);
    static std::size_t filled = 0;
    const auto home = [](const std::type_info* type, std::size_t size) {
        return (reinterpret_cast<std::uintptr_t>(type) >> 4) & (size - 1);
    };
    const std::type_info* type = &typeid(*component);
    std::size_t at = home(type, table.size());
    for (; table[at].type; at = (at + 1) & (table.size() - 1)) {
        const Answer& answer = table[at];
        if (answer.type != type) continue;
        if (!answer.converts) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer.offset);
    }
    T* cast = dynamic_cast<T*>(component);
    const std::ptrdiff_t offset =
        cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0;
    table[at] = {type, offset, cast != nullptr};
    if (2 * ++filled > table.size()) {
        std::vector<Answer> grown(2 * table.size());
        for (const Answer& answer : table) {
            if (!answer.type) continue;
            std::size_t to = home(answer.type, grown.size());
            while (grown[to].type) to = (to + 1) & (grown.size() - 1);
            grown[to] = answer;
        }
        table = std::move(grown);
    }
    return cast;
}

}  // namespace detail

// A named node of a scene: a transform, a tag, a layer, an active flag and an
// ordered list of components. Create one with createObject() or instantiate()
// (objects.h); the engine owns it until it is destroyed.
class GameObject final : public Object {
  public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // 0 to 31; physics queries filter on it.
    int layer() const { return layer_; }
    void setLayer(int layer);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor too; only such objects run.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Disabling calls the disabled hook of every running behaviour beneath and stops
    // their routines; enabling creates components not yet created, then enables.
    void setActive(bool active);

    // Adds a component; on an active object outside a scene build or template it is
    // created (and enabled) before this returns.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must be a component");
        static_assert(!std::is_same_v<T, Transform>, "every object already has a transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }

    // First component of type T (or derived), or null.
    template <class T>
    T* getComponent() const {
        for (const auto& component : components_) {
            if (auto* match = detail::componentCast<T>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = detail::componentCast<T>(component.get())) found.push_back(match);
        }
        return found;
    }
    // Searches this object first, then its descendants depth-first; inactive
    // objects are skipped unless asked for.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* here = getComponent<T>()) return here;
        for (const Transform* child : transform_->children()) {
            if (auto* below = child->gameObject().getComponentInChildren<T>(includeInactive)) {
                return below;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren(found, includeInactive);
        return found;
    }
    // Searches this object, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* at = transform_; at; at = at->parent()) {
            if (auto* match = at->gameObject().getComponent<T>()) return match;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class ObjectLifetime;
    GameObject(std::string name, Scene& scene);

    void attach(std::unique_ptr<Component> component);
    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* match : getComponents<T>()) found.push_back(match);
        for (const Transform* child : transform_->children()) {
            child->gameObject().collectInChildren(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Scene* scene_;
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t registrySlot_ = 0;
    bool dying_ = false;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return owner_->getComponentInParent<T>();
}

}  // namespace engine
