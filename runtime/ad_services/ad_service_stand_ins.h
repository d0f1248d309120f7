#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/ad_network/ad_network.h"
#include "platform/consent.h"
#include "platform/remote_config.h"
#include "platform/services.h"
#include "platform/wall_clock.h"
#include "runtime/ad_network/simulated_ad_network.h"
#include "runtime/ad_services/ad_services_settings.h"
#include "runtime/ad_services/service_threads.h"
#include "runtime/consent/simulated_consent.h"
#include "runtime/device/wall_clock_stand_in.h"
#include "runtime/engine/clock.h"
#include "runtime/remote_config/simulated_remote_config.h"

namespace engine {

struct AdServicesDef {
    AdServicesSettings settings;
    // Stepped on this clock (headless runs, tests): everything due by a frame
    // has happened, on the worker threads, before the frame runs. Null: the
    // threads run free on the machine's clock (live play).
    VirtualClock* clock = nullptr;
    // Each record of the services, as JSON, from whichever thread made it.
    std::function<void(nlohmann::json record)> record;
    // On the main thread: full-screen content covers the game (true) or has
    // gone (false); a phone sends the game to the background meanwhile.
    std::function<void(bool covered)> covered;
};

// The simulated ad network, consent service and remote configuration, with
// the worker threads they answer on, and the device's wall clock they and the
// ad package read (on the services' clock, so a stepped run replays to the
// byte), installed while the bundle lives. Make it
// after the engine and let it go before: its threads post to the engine's
// main-thread queue, and it stops them (dropping what is pending) first thing
// when it goes.
class AdServiceStandIns {
  public:
    explicit AdServiceStandIns(AdServicesDef def);
    ~AdServiceStandIns();
    AdServiceStandIns(const AdServiceStandIns&) = delete;
    AdServiceStandIns& operator=(const AdServiceStandIns&) = delete;

  private:
    ServiceThreads threads_;

  public:
    WallClockStandIn wallClock;
    adnet::SimulatedAdNetwork network;
    SimulatedConsent consent;
    SimulatedRemoteConfig remoteConfig;

    // The device loses or regains the internet, for all three services.
    void setOffline(bool offline);
    ServiceThreads& threads() { return threads_; }

  private:
    VirtualClock* clock_;
    std::uint64_t watch_ = 0;
    ServiceInstall<WallClock> wallClockInstall_{wallClock};
    ServiceInstall<adnet::AdNetwork> networkInstall_{network};
    ServiceInstall<Consent> consentInstall_{consent};
    ServiceInstall<RemoteConfig> remoteConfigInstall_{remoteConfig};
};

}  // namespace engine
