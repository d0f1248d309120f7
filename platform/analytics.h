#pragma once

#include <string_view>

#include "platform/services.h"

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Show, RewardReceived };
enum class AdType { Interstitial, RewardedVideo };

// The ad-and-progression analytics service: level progress and ad moments.
class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void initialize() = 0;
    // `name` is the progression (the game mode); `score` the level number.
    virtual void progressionEvent(ProgressionStatus status, std::string_view name, int score) = 0;
    // `network` and `placement` are free texts ("Veltro", "Veltro_Interstitial").
    virtual void adEvent(AdAction action, AdType type, std::string_view network,
                         std::string_view placement) = 0;

    class Null;
};

// No analytics installed: events go nowhere.
class Analytics::Null final : public Analytics {
  public:
    void initialize() override {}
    void progressionEvent(ProgressionStatus, std::string_view, int) override {}
    void adEvent(AdAction, AdType, std::string_view, std::string_view) override {}
};

inline Analytics& analytics() {
    return service<Analytics>();
}

}  // namespace engine
