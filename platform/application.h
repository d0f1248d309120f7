#pragma once

#include <string>

#include "platform/services.h"

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// The running application as the operating system sees it. Its pause and resume
// notifications reach behaviours through Behaviour::onApplicationPause.
class Application {
  public:
    virtual ~Application() = default;
    // The package identifier the platform store knows the game by.
    virtual std::string identifier() const = 0;
    virtual NetworkReachability internetReachability() const = 0;
    // Asks the platform to end the application after the current frame.
    virtual void quit() = 0;

    class Null;
};

// No application installed: no identifier, no network, and quitting is ignored.
class Application::Null final : public Application {
  public:
    std::string identifier() const override { return {}; }
    NetworkReachability internetReachability() const override {
        return NetworkReachability::NotReachable;
    }
    void quit() override {}
};

inline Application& application() {
    return service<Application>();
}

}  // namespace engine
