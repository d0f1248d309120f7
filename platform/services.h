#pragma once

#include <utility>

namespace engine {

// The one place the game reaches its outside services (screen, application,
// audio listener, analytics ...). Each service kind declares a nested `Null`
// type: the service as it behaves when nothing is installed, ignoring writes and
// answering with neutral values, so a run without that service skips it instead
// of crashing. The runtime, the app and tests install the real stand-ins.
template <class Service>
class Services {
  public:
    static Service& get() { return installed_ ? *installed_ : none(); }
    static bool isInstalled() { return installed_ != nullptr; }
    // Installs `service` (null: back to the null service) and returns the one it
    // replaces. The caller keeps ownership and must uninstall before it dies.
    static Service* install(Service* service) { return std::exchange(installed_, service); }

  private:
    static Service& none() {
        static typename Service::Null null;
        return null;
    }
    static inline Service* installed_ = nullptr;
};

template <class Service>
Service& service() {
    return Services<Service>::get();
}

// Installs a service for the guard's lifetime, then puts back the one before it.
template <class Service>
class ServiceInstall {
  public:
    explicit ServiceInstall(Service& service) : previous_(Services<Service>::install(&service)) {}
    ~ServiceInstall() { Services<Service>::install(previous_); }
    ServiceInstall(const ServiceInstall&) = delete;
    ServiceInstall& operator=(const ServiceInstall&) = delete;

  private:
    Service* previous_;
};

}  // namespace engine
