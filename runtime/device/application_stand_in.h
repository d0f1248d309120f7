#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/application.h"

namespace engine {

// The application of a headless run. The host plays the operating system: it
// sends the game to the background and back (every running behaviour hears
// onApplicationPause) and reads whether the game asked to quit and which
// addresses it would have opened.
class ApplicationStandIn final : public Application {
  public:
    static constexpr const char* DefaultIdentifier = "com.studio.drivegame";

    std::string identifier() const override { return identifier_; }
    NetworkReachability internetReachability() const override { return reachability_; }
    void quit() override { quitRequested_ = true; }
    void openURL(std::string_view url) override { openedUrls_.emplace_back(url); }

    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    void setInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }
    bool quitRequested() const { return quitRequested_; }
    // Every address handed to openURL, oldest first.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    bool paused() const { return paused_; }
    // Each notifies the current engine's behaviours, once per change.
    void pause();
    void resume();

  private:
    void setPaused(bool paused);

    std::string identifier_ = DefaultIdentifier;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
    bool paused_ = false;
};

}  // namespace engine
