#pragma once

#include <string>
#include <string_view>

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
    // Hands an address to the platform: a web page opens in the browser, a store
    // link in the store app. The game checks what it opens (frontend/StoreLinks.h).
    virtual void openURL(std::string_view url) = 0;

    class Null;
};

// No application installed: no identifier, no network; quitting and opening
// addresses are ignored.
class Application::Null final : public Application {
  public:
    std::string identifier() const override { return {}; }
    NetworkReachability internetReachability() const override {
        return NetworkReachability::NotReachable;
    }
    void quit() override {}
    void openURL(std::string_view) override {}
};

inline Application& application() {
    return service<Application>();
}

}  // namespace engine
