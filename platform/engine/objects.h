#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

// A template (prefab): a named factory that fills in a fresh root object with
// components and children. instantiate() runs it, places the root, and only then
// creates the new components, so fields the factory sets are in place by onCreate.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

// Creates an empty active object, under `parent` or at the root of the scene
// being built (or else of the active scene).
GameObject& createObject(std::string name, Transform* parent = nullptr);

// Builds a template at a world position and rotation, optionally under a parent.
GameObject& instantiate(const Template& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// Destroys at the end of the frame (after the GUI pass); children go too.
void destroy(GameObject& object);
void destroy(Component& component);
// Destroys after `delay` seconds of game time.
void destroy(GameObject& object, float delay);
void destroy(Component& component, float delay);
// Destroys at once; the hooks run before this returns.
void destroyImmediate(GameObject& object);
void destroyImmediate(Component& component);

// Keeps the object's whole tree alive across scene loads (its root is moved to
// the engine's surviving scene).
void keepAcrossSceneLoads(GameObject& object);

namespace detail {
// Every live object of every loaded scene, surviving ones included, in creation order.
void forEachLiveObject(const std::function<bool(GameObject&)>& visit);
// Changes whenever an object or component is created, destroyed (or marked for
// it), activated, deactivated or re-parented, in any engine: while it holds,
// a lookup's answer holds too.
std::uint64_t sceneGeneration();

// The answer of the last lookup of type T, valid while the scene is unchanged.
// Game code looks the same types up every frame; most frames change nothing.
template <class T>
struct LookupCache {
    static inline std::uint64_t generation = 0;
    static inline std::vector<T*> found;
};

template <class T>
const std::vector<T*>& liveObjectsOfType() {
    using Cache = LookupCache<T>;
    const std::uint64_t now = sceneGeneration();
    if (Cache::generation == now) return Cache::found;
    Cache::found.clear();
    forEachLiveObject([](GameObject& object) {
        if (object.activeInHierarchy()) {
            for (T* match : object.getComponents<T>()) Cache::found.push_back(match);
        }
        return true;
    });
    Cache::generation = now;
    return Cache::found;
}
}  // namespace detail

// The first active, live component of type T (or derived) in any loaded scene.
template <class T>
T* findFirstObjectOfType() {
    const std::vector<T*>& found = detail::liveObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

// The first live component of type T (or derived) in any loaded scene, its
// object active or not: a panel the player has closed is still found.
template <class T>
T* findFirstObjectOfTypeIncludingInactive() {
    T* found = nullptr;
    detail::forEachLiveObject([&found](GameObject& object) {
        found = object.getComponent<T>();
        return found == nullptr;
    });
    return found;
}

// Every active, live component of type T (or derived), in creation order.
template <class T>
std::vector<T*> findObjectsOfType() {
    return detail::liveObjectsOfType<T>();
}

// First active object with the tag, or null.
GameObject* findWithTag(std::string_view tag);
std::vector<GameObject*> findAllWithTag(std::string_view tag);
// First active object with the name, or null.
GameObject* findByName(std::string_view name);

}  // namespace engine
