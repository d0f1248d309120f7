#pragma once

#include <string>

#include "frontend/StoreLinks.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

// The rate-us prompt, kept across scene loads: the first manager to start
// becomes the instance and keeps its object alive, a later one removes its
// own. While "RateUsStatus" holds anything but 0 nothing registers and the
// prompt never shows. Shown, it slows the game to 0.3 and silences it; its
// buttons close it (rating opens the game's store page first) and give back
// the time scale and the volume it found.
class rateUsManager : public engine::Behaviour {
  public:
    static constexpr float kPromptTimeScale = 0.3f;

    static inline engine::Ref<rateUsManager> instance;

    // Set on the component: the prompt, and the store's address.
    engine::Ref<engine::GameObject> rateUsObject;
    std::string storeAddress = StoreLinks::kDefaultStore;

    void activeRateUs();
    // The prompt's buttons: rate now (the store page), or later.
    void RateNow();
    void CloseRateUs();

  protected:
    void onStart() override;

  private:
    static bool Suppressed();
    void Hide();

    bool showing_ = false;
    float timeScaleBefore_ = 1.0f;
    float volumeBefore_ = 1.0f;
};
