#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/timeline.h"

// The free-mode start points and the optional opening cut-scene of the open world.
class OpenWorldManager : public engine::Behaviour {
  public:
    static engine::Ref<OpenWorldManager> Instance;

    engine::Ref<engine::Transform> CarPostiom;
    engine::Ref<engine::Transform> TpsPosition;
    bool isCutScene = false;
    engine::Ref<engine::GameObject> Timeline;
    engine::Ref<engine::TimelinePlayer> Director;

    // Ends the cut-scene 0.9 s before its last frame and hands the view back.
    void HideTimeline();
    // The third-person view distance for the device: less memory, shorter view.
    int getFar() const;

  protected:
    void onCreate() override;
    void onStart() override;
};
