/*
 * Takes objects and components from creation to destruction and calls the behaviour hooks that
 * each change requires. Attaching and activating lead through requestCreation() and create() to
 * refreshRunning(), which alone here flips running_ and calls onEnable() or onDisable().
 * Destruction is either marked for later or carried out by destroyNow(), which moves the memory to
 * the engine's graveyard, so hooks still on the stack do not lose their object. Hooks may call
 * back into these methods, which is why state flags are set before a hook runs.
 */
#include "runtime/engine/object_lifetime.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "runtime/engine/engine.h"

namespace engine {
namespace {

// Lists a parent before its children. Callers work on this snapshot, so hooks that change the
// hierarchy do not disturb their loops.
void collectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) collectTree(child->gameObject(), out);
}

template <class Visit>
void forEachBehaviour(GameObject& object, Visit visit) {
    // By index: a hook may add components to this object.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get())) {
            visit(*behaviour);
        }
    }
}

}  // namespace

GameObject& ObjectLifetime::create(Engine& engine, std::string name, Transform* parent) {
    Scene* scene = engine.buildingScene_ ? engine.buildingScene_ : engine.activeScene_.get();
    // A parent decides the scene, even while another scene is being built.
    if (parent) scene = &parent->gameObject().scene();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), *scene));
    GameObject& created = *object;
    changed();
    // The object's index in objects_, which destroyNow() uses to take it out without a search; the
    // two must keep matching.
    created.registrySlot_ = engine.objects_.size();
    engine.objects_.push_back(std::move(object));
    if (parent) reparent(created.transform(), parent);
    return created;
}

void ObjectLifetime::attach(GameObject& object, std::unique_ptr<Component> component) {
    changed();
    component->owner_ = &object;
    Component& added = *component;
    object.components_.push_back(std::move(component));
    auto* behaviour = dynamic_cast<Behaviour*>(&added);
    // On an inactive object nothing is requested yet; refreshHierarchy() does so when the object
    // first becomes active.
    if (behaviour && object.activeInHierarchy()) requestCreation(*behaviour);
}

void ObjectLifetime::requestCreation(Behaviour& behaviour) {
    Engine& engine = Engine::current();
    // While a scene or template is under construction the request waits, so onCreate() runs only
    // when the outermost construction has ended.
    if (engine.constructionDepth_ > 0) {
        engine.awaitingCreation_.emplace_back(&behaviour);
        return;
    }
    create(behaviour);
}

void ObjectLifetime::create(Behaviour& behaviour) {
    if (behaviour.created_ || behaviour.destroying_) return;
    // Set before the hook, so a request made from within onCreate() returns at once and does not
    // create twice.
    behaviour.created_ = true;
    behaviour.onCreate();
    // onCreate() may have destroyed its own behaviour; the graveyard keeps the memory readable for
    // this test.
    if (behaviour.isAlive()) refreshRunning(behaviour);
}

// Compares what the flags ask for with running_ and acts only on a difference, so repeated calls
// fire no extra hooks.
void ObjectLifetime::refreshRunning(Behaviour& behaviour) {
    const bool shouldRun = behaviour.created_ && behaviour.enabled_ && !behaviour.destroying_ &&
                           behaviour.gameObject().activeInHierarchy();
    if (shouldRun == behaviour.running_) return;
    behaviour.running_ = shouldRun;
    if (shouldRun) {
        // Queued for starting once only: a behaviour enabled, disabled and enabled again before
        // its start gets two onEnable() calls but one entry in pendingStart_.
        if (!behaviour.started_ && !behaviour.startQueued_) {
            behaviour.startQueued_ = true;
            Engine::current().pendingStart_.emplace_back(&behaviour);
        }
        behaviour.onEnable();
    } else {
        behaviour.onDisable();
    }
}

void ObjectLifetime::setEnabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.enabled_ == enabled) return;
    behaviour.enabled_ = enabled;
    refreshRunning(behaviour);
}

void ObjectLifetime::setActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    const Transform* parent = object.transform().parent();
    // Under an inactive parent only activeSelf_ changes; the hooks wait until the parent becomes
    // active.
    refreshHierarchy(object, parent == nullptr || parent->gameObject().activeInHierarchy());
}

void ObjectLifetime::refreshHierarchy(GameObject& object, bool parentActive) {
    const bool active = parentActive && object.activeSelf_;
    if (active != object.activeInHierarchy_) {
        changed();
        object.activeInHierarchy_ = active;
        forEachBehaviour(object, [&](Behaviour& behaviour) {
            // Deactivating an object ends its routines, whereas setEnabled(false) does not stop
            // them here.
            if (!active) behaviour.stopAllRoutines();
            // A behaviour that was never created must get onCreate() before onEnable(); create()
            // calls refreshRunning() itself afterwards.
            if (active && !behaviour.created_) {
                requestCreation(behaviour);
            } else {
                refreshRunning(behaviour);
            }
        });
    }
    // By index: a hook above may have re-parented children.
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        refreshHierarchy(children[i]->gameObject(), active);
    }
}

void ObjectLifetime::reparent(Transform& child, Transform* parent) {
    if (parent == child.parent_) return;
    // A cycle would make the recursive walks over children endless. With A above B, putting A
    // under B is refused and the hierarchy stays as it was.
    if (parent && (parent == &child || parent->isChildOf(child))) {
        log::error("Cannot parent '" + child.name() + "' under its own descendant");
        return;
    }
    changed();
    if (child.parent_) std::erase(child.parent_->children_, &child);
    child.parent_ = parent;
    GameObject& object = child.gameObject();
    // The whole subtree moves to the new parent's scene. Without a parent, the object keeps the
    // scene it had.
    if (parent) {
        parent->children_.push_back(&child);
        Scene& scene = parent->gameObject().scene();
        std::vector<GameObject*> tree;
        collectTree(object, tree);
        for (GameObject* member : tree) member->scene_ = &scene;
    }
    // The new parent may differ in activity: a running behaviour moved under an inactive parent
    // gets onDisable() here.
    refreshHierarchy(object, parent == nullptr || parent->gameObject().activeInHierarchy());
}

// Works from the root, so calling it on a child also keeps the parents and siblings.
void ObjectLifetime::keepAcrossLoads(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    for (GameObject* member : tree) member->scene_ = &Engine::current().survivingScene_;
}

void ObjectLifetime::beginConstruction(Engine& engine) {
    ++engine.constructionDepth_;
}

void ObjectLifetime::endConstruction(Engine& engine) {
    // Constructions nest: going from depth 2 to 1 returns here, and only the step from 1 to 0
    // creates the waiting behaviours.
    if (--engine.constructionDepth_ > 0) return;
    // Creation hooks may build templates of their own; those finish in this loop too.
    for (std::size_t i = 0; i < engine.awaitingCreation_.size(); ++i) {
        // The entry is null if the behaviour was destroyed while waiting. One on an inactive
        // object is dropped, and a later activation requests it again.
        Behaviour* behaviour = engine.awaitingCreation_[i].get();
        if (behaviour && behaviour->gameObject().activeInHierarchy()) create(*behaviour);
    }
    engine.awaitingCreation_.clear();
}

void ObjectLifetime::markForDestroy(GameObject& object) {
    // The flag keeps an object from being queued twice.
    if (object.markedForDestroy_ || object.dying_) return;
    changed();
    object.markedForDestroy_ = true;
    Engine::current().markedObjects_.emplace_back(&object);
}

void ObjectLifetime::markForDestroy(Component& component) {
    if (component.markedForDestroy_) return;
    if (&component == &component.gameObject().transform()) {
        log::error("A transform cannot be destroyed; destroy its object '" + component.name() +
                   "' instead");
        return;
    }
    changed();
    component.markedForDestroy_ = true;
    Engine::current().markedComponents_.emplace_back(&component);
}

void ObjectLifetime::markForDestroyAfter(Object& object, float delay) {
    Engine& engine = Engine::current();
    Object* target = &object;
    // A negative delay counts as zero: at game time 10, a delay of -2 is scheduled for 10, not 8.
    engine.delayedCalls_.schedule(
        Ref<Object>(target), "destroy", engine.gameTime_ + std::max(0.0f, delay), -1, [target] {
            // Only runs while the target lives: the call is its own.
            if (auto* gameObject = dynamic_cast<GameObject*>(target)) {
                markForDestroy(*gameObject);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                markForDestroy(*component);
            }
        });
}

// Searches the whole subtree, because destroying an object also stops the routines of its
// descendants.
bool ObjectLifetime::isResuming(const GameObject& object) {
    for (const auto& component : object.components()) {
        auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour && behaviour->executingRoutine_ != 0) return true;
    }
    for (const Transform* child : object.transform().children()) {
        if (isResuming(child->gameObject())) return true;
    }
    return false;
}

void ObjectLifetime::destroyNow(GameObject& object) {
    if (object.dying_) return;
    if (isResuming(object)) {
        // Freeing a routine's frame while it runs would pull the floor from under it.
        markForDestroy(object);
        return;
    }
    changed();
    std::vector<GameObject*> tree;
    collectTree(object, tree);
    // The entire tree is marked before any hook runs, so a hook that calls destroyNow() on a
    // member returns at once.
    for (GameObject* member : tree) member->dying_ = true;
    for (GameObject* member : tree) {
        forEachBehaviour(*member, [](Behaviour& behaviour) {
            behaviour.destroying_ = true;
            behaviour.stopAllRoutines();
            refreshRunning(behaviour);
        });
    }
    // A second pass, so that each onDestroy() runs after the first pass has stopped the whole
    // tree. Behaviours never created get no onDestroy().
    for (GameObject* member : tree) {
        forEachBehaviour(*member, [](Behaviour& behaviour) {
            if (behaviour.created_) behaviour.onDestroy();
        });
    }
    Engine& engine = Engine::current();
    // Only the top object is unlinked from outside; links within the tree stay as they are in the
    // graveyard.
    if (object.transform().parent_)
        std::erase(object.transform().parent_->children_, &object.transform());
    object.transform().parent_ = nullptr;
    for (GameObject* member : tree) {
        for (const auto& component : member->components()) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) forget(*behaviour);
            kill(*component);
        }
        kill(*member);
        // Moving out leaves a null slot and shifts nothing, so the registrySlot_ of other objects
        // stays right.
        engine.graveyard_.push_back(std::move(engine.objects_[member->registrySlot_]));
    }
}

void ObjectLifetime::destroyNow(Component& component) {
    GameObject& object = component.gameObject();
    if (object.dying_ || !component.isAlive()) return;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        // A behaviour in the middle of its own routine is marked instead, as its routine's frame
        // is still in use.
        if (behaviour->executingRoutine_ != 0) {
            markForDestroy(component);
            return;
        }
        behaviour->destroying_ = true;
        behaviour->stopAllRoutines();
        refreshRunning(*behaviour);
        if (behaviour->created_) behaviour->onDestroy();
        forget(*behaviour);
    }
    changed();
    kill(component);
    auto& components = object.components_;
    auto found = std::find_if(components.begin(), components.end(),
                              [&](const auto& owned) { return owned.get() == &component; });
    if (found == components.end()) return;
    Engine::current().graveyard_.push_back(std::move(*found));
    components.erase(found);
}

// The phase lists hold plain pointers, so they must be compacted before the graveyard frees this
// behaviour. Its pending delayed calls are cancelled right away.
void ObjectLifetime::forget(Behaviour& behaviour) {
    Engine& engine = Engine::current();
    engine.phasesDirty_ = true;
    engine.delayedCalls_.cancelAll(behaviour);
}

// Ends the object's life for holders of its token while the memory still exists.
void ObjectLifetime::kill(Object& object) {
    object.life_->object = nullptr;
}

}  // namespace engine
