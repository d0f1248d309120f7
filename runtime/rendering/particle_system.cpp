/*
 * Simulates particles as a queue of ages, oldest first. Each update ages the queue and drops what
 * has expired, then, while playing, emits at the set rate and advances the clock that ends or
 * wraps the run. Stopping ends emission only; particles already out live on until they expire or
 * are cleared.
 */
#include "platform/rendering/particle_system.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace engine {

template <class Step>
void ParticleSystem::forEachSystem(bool withChildren, Step step) {
    if (!withChildren) {
        step(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().getComponentsInChildren<ParticleSystem>(true)) {
        step(*system);
    }
}

void ParticleSystem::play(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& system) {
        // A system already playing keeps its clock and carry, so a second play does not restart
        // it.
        if (!system.playing_) {
            system.time_ = 0.0f;
            system.emitCarry_ = 0.0f;
        }
        system.playing_ = true;
    });
}

void ParticleSystem::stop(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::clear(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& system) { system.ages_.clear(); });
}

void ParticleSystem::onEnable() {
    if (settings_.playOnAwake && !playing_) play(false);
}

void ParticleSystem::onUpdate() {
    const float dt = Time::deltaTime();
    age(dt);
    if (!playing_) return;
    emit(dt);
    time_ += dt;
    if (time_ < settings_.duration) return;
    if (settings_.looping && settings_.duration > 0.0f) {
        // The remainder is kept so loops do not drift: with duration 5, a clock of 5.2 goes on
        // from 0.2.
        time_ = std::fmod(time_, settings_.duration);
    } else {
        playing_ = false;
    }
}

// New particles join the back and all share one lifetime, so the expired ones sit together at the
// front.
void ParticleSystem::age(float seconds) {
    for (float& particle : ages_) particle += seconds;
    while (!ages_.empty() && ages_.front() >= settings_.startLifetime) ages_.pop_front();
}

void ParticleSystem::emit(float seconds) {
    if (!settings_.emissionEnabled) return;
    emitCarry_ += settings_.rateOverTime * seconds;
    // The fraction waits for the next update: 10 a second over 0.25 s makes 2.5, so 2 are emitted
    // now and 3 next time. Particles refused by maxParticles are not carried over.
    const float whole = std::floor(emitCarry_);
    emitCarry_ -= whole;
    for (int i = 0; i < static_cast<int>(whole) && ages_.size() < settings_.maxParticles; ++i) {
        ages_.push_back(0.0f);
    }
}

}  // namespace engine
