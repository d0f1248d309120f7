#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/timeline.h"

// Plays a cut-scene once when the player walks into its trigger, with the HUD
// hidden and the third-person view drawn short meanwhile.
class Entertocutscene : public engine::Behaviour {
  public:
    // The view distance while the cut-scene plays.
    static constexpr float kCutSceneFar = 30.0f;
    // The cut-scene is put away this long before its end.
    static constexpr double kEndLead = 0.9;

    engine::Ref<engine::GameObject> Timeline;
    engine::Ref<engine::TimelinePlayer> Director;
    // Hidden after the cut-scene, so it plays once.
    engine::Ref<engine::GameObject> Trigergameobject;

    void HideTimeline();
    // The third-person view distance this device can afford, by its memory.
    int getFar();

    void onTriggerEnter(engine::Collider& other) override;
};
