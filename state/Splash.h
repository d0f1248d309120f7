#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/scene_loader.h"

// The splash screen: starts analytics when created; when the screen starts it
// hands over to the menu 0.4 s later (preloading the first interstitial on the
// way, when there is an ad facade) and schedules the first app-open ad load for
// 6 s. The menu replaces the splash long before that, and a delayed call ends
// with its object: so the load is scheduled on the app-open controller, which
// lives on across loads, and happens whichever scene is up at 6 s.
class Splash : public engine::Behaviour {
  public:
    static constexpr const char* MenuScene = "MenuScene";

    // Set on the component: the loading screen that brings the menu in.
    engine::Ref<engine::SceneLoader> sceneLoader;

    engine::Routine changeScene();
    // The app-open controller's first load, if there is a controller.
    static void loadappOpenAd();

  protected:
    void onCreate() override;
    void onStart() override;
};
