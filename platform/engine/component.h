#pragma once

#include <string>

#include "platform/engine/object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Plain components (a transform, a collider)
// have no lifecycle hooks; behaviours add them (see behaviour.h).
class Component : public Object {
  public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class ObjectLifetime;
    GameObject* owner_ = nullptr;
};

}  // namespace engine
