#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace engine {

class Engine;

// Creation, activation and destruction of objects and components: the lifecycle
// rules of behaviour.h in one place.
class ObjectLifetime {
  public:
    static GameObject& create(Engine& engine, std::string name, Transform* parent);
    static void attach(GameObject& object, std::unique_ptr<Component> component);
    static void setActive(GameObject& object, bool active);
    static void setEnabled(Behaviour& behaviour, bool enabled);
    static void reparent(Transform& child, Transform* parent);
    static void keepAcrossLoads(GameObject& object);

    static void markForDestroy(GameObject& object);
    static void markForDestroy(Component& component);
    // After `delay` seconds of game time; dropped if the object goes first.
    static void markForDestroyAfter(Object& object, float delay);
    static void destroyNow(GameObject& object);
    static void destroyNow(Component& component);

    // Scene builds and templates: components added inside are created only when
    // the outermost construction ends, so the builder's fields are in place.
    static void beginConstruction(Engine& engine);
    static void endConstruction(Engine& engine);

    static void kill(Object& object);

    // Moves on with every change that lookups can see (see detail::sceneGeneration).
    static std::uint64_t generation() { return generation_; }
    static void changed() { ++generation_; }

  private:
    static void requestCreation(Behaviour& behaviour);
    static void create(Behaviour& behaviour);
    static void refreshRunning(Behaviour& behaviour);
    static void refreshHierarchy(GameObject& object, bool parentActive);
    static void forget(Behaviour& behaviour);
    static bool isResuming(const GameObject& object);

    static inline std::uint64_t generation_ = 1;
};

}  // namespace engine
