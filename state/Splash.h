#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/scene_loader.h"

// The splash screen: starts analytics when created; when the screen starts it
// hands over to the menu 0.4 s later (preloading the first interstitial on the
// way, when there is an ad facade) and schedules the first app-open ad load for
// 6 s, which only happens if the splash is still up by then.
class Splash : public engine::Behaviour {
  public:
    static constexpr const char* MenuScene = "MenuScene";

    // Set on the component: the loading screen that brings the menu in.
    engine::Ref<engine::SceneLoader> sceneLoader;

    engine::Routine changeScene();
    void loadappOpenAd();

  protected:
    void onCreate() override;
    void onStart() override;
};
