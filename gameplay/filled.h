#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"

// A stat bar of the garage and the character screen: the image on its first
// child fills from empty toward `endpoint` percent, at 0.6 of its length a
// second, each time the bar is shown or given a new value.
class filled : public engine::Behaviour {
  public:
    // Percent per second.
    static constexpr float kFillRate = 60.0f;

    // Target in percent.
    float endpoint = 50.0f;

    // Starts the fill over from empty toward `value` percent.
    void SetEndpoint(int value);

  protected:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

  private:
    float stratpoint = 0.0f;
    engine::Ref<engine::ui::Image> image;
};
