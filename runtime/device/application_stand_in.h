#pragma once

#include <string>

#include "platform/application.h"

namespace engine {

// The application of a headless run. The host plays the operating system: it
// sends the game to the background and back (every running behaviour hears
// onApplicationPause) and reads whether the game asked to quit.
class ApplicationStandIn final : public Application {
  public:
    static constexpr const char* DefaultIdentifier = "com.studio.drivegame";

    std::string identifier() const override { return identifier_; }
    NetworkReachability internetReachability() const override { return reachability_; }
    void quit() override { quitRequested_ = true; }

    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    void setInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }
    bool quitRequested() const { return quitRequested_; }
    bool paused() const { return paused_; }
    // Each notifies the current engine's behaviours, once per change.
    void pause();
    void resume();

  private:
    void setPaused(bool paused);

    std::string identifier_ = DefaultIdentifier;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested_ = false;
    bool paused_ = false;
};

}  // namespace engine
