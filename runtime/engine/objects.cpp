/*
 * Free functions through which game code makes, destroys and looks up objects in the current
 * engine. Creation and destruction are handed to ObjectLifetime, which holds the rules. The
 * lookups share one walk over the engine's object list, which passes over empty slots and objects
 * marked for destruction.
 */
#include "platform/engine/objects.h"

#include "platform/engine/log.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/object_lifetime.h"

namespace engine {

GameObject& createObject(std::string name, Transform* parent) {
    return ObjectLifetime::create(Engine::current(), std::move(name), parent);
}

GameObject& instantiate(const Template& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    Engine& engine = Engine::current();
    // Opened before the root exists, so components the builder adds are created only at
    // endConstruction, once their fields and the root's pose are set.
    ObjectLifetime::beginConstruction(engine);
    GameObject& root = ObjectLifetime::create(engine, prefab.name, parent);
    if (prefab.build) prefab.build(root);
    // World pose, applied after the build so that it replaces any root pose the builder set.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    ObjectLifetime::endConstruction(engine);
    return root;
}

void destroy(GameObject& object) {
    ObjectLifetime::markForDestroy(object);
}
void destroy(Component& component) {
    ObjectLifetime::markForDestroy(component);
}

void destroy(GameObject& object, float delay) {
    ObjectLifetime::markForDestroyAfter(object, delay);
}
void destroy(Component& component, float delay) {
    ObjectLifetime::markForDestroyAfter(component, delay);
}

void destroyImmediate(GameObject& object) {
    ObjectLifetime::destroyNow(object);
}
void destroyImmediate(Component& component) {
    ObjectLifetime::destroyNow(component);
}

void keepAcrossSceneLoads(GameObject& object) {
    ObjectLifetime::keepAcrossLoads(object);
}

namespace detail {
std::uint64_t sceneGeneration() {
    return ObjectLifetime::generation();
}

void forEachLiveObject(const std::function<bool(GameObject&)>& visit) {
    auto& objects = Engine::current().objects_;
    // Indexing and rereading the size keep the walk valid when visit appends objects, and those
    // are then visited too.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject* object = objects[i].get();
        if (!object || object->isMarkedForDestroy()) continue;
        if (!visit(*object)) return;
    }
}
}  // namespace detail

// Gives the first match in list order among active objects, or null; returning false on a match
// ends the walk.
GameObject* findWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    detail::forEachLiveObject([&](GameObject& object) {
        if (object.activeInHierarchy() && object.compareTag(tag)) found = &object;
        return found == nullptr;
    });
    return found;
}

// The visitor returns true even on a match, so the walk covers the whole list; no match gives an
// empty vector.
std::vector<GameObject*> findAllWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    detail::forEachLiveObject([&](GameObject& object) {
        if (object.activeInHierarchy() && object.compareTag(tag)) found.push_back(&object);
        return true;
    });
    return found;
}

GameObject* findByName(std::string_view name) {
    GameObject* found = nullptr;
    detail::forEachLiveObject([&](GameObject& object) {
        if (object.activeInHierarchy() && object.name() == name) found = &object;
        return found == nullptr;
    });
    return found;
}

}  // namespace engine
