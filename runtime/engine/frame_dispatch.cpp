/*
 * Calls the per-frame hooks phase by phase and keeps the list of behaviours each phase has to
 * visit. enter() puts a behaviour into the lists of the hooks it uses, run() turns a phase into
 * the matching hook call, and dispatch() walks that phase's list. Walking and removal are kept
 * apart: a phase only raises phasesDirty_, and compact() later drops the entries, so none is
 * erased in mid-walk.
 */
#include "runtime/engine/frame_dispatch.h"

#include "runtime/engine/engine.h"

namespace engine {
template <FrameDispatch::Phase phase, Behaviour::Hook hook, class Call>
void FrameDispatch::dispatch(Engine& engine, Call call) {
    // Nothing starts during a phase, so the list does not grow while it runs.
    std::vector<Behaviour*>& list = engine.phases_[static_cast<std::size_t>(phase)];
    // The raw pointer stays valid only while the list is not reallocated, so nothing may call
    // enter() from inside a hook.
    Behaviour* const* entries = list.data();
    const std::size_t count = list.size();
    bool unusedFound = false;
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = entries[i];
        // Tested just before the call, so a behaviour that an earlier one in this phase disabled
        // is already skipped.
        if (!behaviour->running_) continue;
        call(*behaviour);
        unusedFound |= !behaviour->uses(hook);
    }
    engine.phasesDirty_ |= unusedFound;
}

void FrameDispatch::run(Engine& engine, Phase phase) {
    using H = Behaviour::Hook;
    switch (phase) {
        case Phase::PhysicsStep:
            return dispatch<Phase::PhysicsStep, H::PhysicsStep>(
                engine, [](Behaviour& b) { b.onPhysicsStep(); });
        case Phase::Update:
            return dispatch<Phase::Update, H::Update>(engine, [](Behaviour& b) { b.onUpdate(); });
        case Phase::LateUpdate:
            return dispatch<Phase::LateUpdate, H::LateUpdate>(
                engine, [](Behaviour& b) { b.onLateUpdate(); });
        case Phase::BeforeRender:
            return dispatch<Phase::BeforeRender, H::BeforeRender>(
                engine, [](Behaviour& b) { b.onBeforeRender(); });
        case Phase::Gui:
            return dispatch<Phase::Gui, H::Gui>(engine, [](Behaviour& b) { b.onGui(); });
    }
}

// The table must follow the order of Phase: index 2, for example, is LateUpdate in both.
Behaviour::Hook FrameDispatch::hookOf(std::size_t phase) {
    constexpr Behaviour::Hook kHooks[kPhaseCount] = {
        Behaviour::Hook::PhysicsStep, Behaviour::Hook::Update, Behaviour::Hook::LateUpdate,
        Behaviour::Hook::BeforeRender, Behaviour::Hook::Gui};
    return kHooks[phase];
}

void FrameDispatch::enter(Engine& engine, Behaviour& behaviour) {
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        if (behaviour.uses(hookOf(phase))) engine.phases_[phase].push_back(&behaviour);
    }
}

void FrameDispatch::compact(Engine& engine) {
    if (!engine.phasesDirty_) return;
    engine.phasesDirty_ = false;
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        // Erasing keeps the remaining entries in order, which preserves the start order.
        std::erase_if(engine.phases_[phase], [hook = hookOf(phase)](const Behaviour* behaviour) {
            return behaviour->destroying_ || !behaviour->uses(hook);
        });
    }
}

}  // namespace engine
