#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; cleared when the object dies,
// so a handle reads as "gone" instead of dangling.
struct LifeToken {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything that lives in a scene: game objects and their components.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // A process-unique id, in creation order.
    std::uint64_t instanceId() const { return id_; }

    // True from creation until the object is actually destroyed (not merely marked).
    bool isAlive() const { return life_->object != nullptr; }

    // True once destruction has been requested, even before it happens.
    bool isMarkedForDestroy() const { return markedForDestroy_; }

  protected:
    Object();

  private:
    template <class T>
    friend class Ref;
    friend class ObjectLifetime;

    std::shared_ptr<detail::LifeToken> life_;
    std::uint64_t id_;
    bool markedForDestroy_ = false;
};

// A weak handle to a scene object. It reads as null once the object is destroyed,
// so delayed calls, routines and fields never reach a dead object.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : token_(object ? object->life_ : nullptr), object_(object) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return token_ && token_->object ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    std::shared_ptr<detail::LifeToken> token_;
    T* object_ = nullptr;
};

}  // namespace engine
