#pragma once

#include <cstdint>
#include <string>

#include "platform/ad_network/ad_types.h"

namespace adnet {

// One thing the simulated network did, as kept for tests, the session's
// timeline and its summary.
struct AdNetworkRecord {
    enum class Kind {
        Initialized,   // a start-up report went out; detail: the ready adapters
        Request,       // a load reached the network
        Fill,          // ... and was answered with an ad
        NoFill,        // ... with no ad
        NetworkError,  // ... with a network error
        Opened,        // full-screen content went up
        ShowFailed,    // a show could not open; detail: why
        Impression,
        Click,
        Reward,     // a rewarded ad's viewer earned the reward
        Closed,     // full-screen content went away
        Expired,    // a loaded ad passed its expiry unshown
        Destroyed,  // the game let a banner view go
    };

    double time = 0;  // seconds on the services' clock
    Kind kind = Kind::Request;
    AdFormat format = AdFormat::Banner;
    // The load request the ad came from; a banner view's latest load.
    std::uint64_t request = 0;
    std::string unitId;
    std::string detail;
};

const char* kindName(AdNetworkRecord::Kind kind);

}  // namespace adnet
