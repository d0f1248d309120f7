#pragma once

#include "gameplay/FW_LevelProperties.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

// A level objective at one place: reached when the player (walking or driving)
// comes within `radius`; a park objective also wants the vehicle standing still
// there and the player out of it. Done, it reports to the level's objective list
// and activates the objective that follows.
class ObjectiveZone : public engine::Behaviour {
  public:
    static constexpr float kParkedSpeed = 1.0f;  // metres per second

    enum class Kind { Reach, Park };

    Kind kind = Kind::Reach;
    float radius = 6.0f;
    engine::Ref<FW_LevelProperties> level;
    engine::Ref<engine::GameObject> next;

    bool done() const { return done_; }

  protected:
    void onUpdate() override;

  private:
    bool reached() const;
    bool parked() const;
    bool within(const engine::GameObject* player) const;

    bool done_ = false;
};
