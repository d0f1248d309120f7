#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ad_network/ad_types.h"

namespace adnet {

// How the simulated network answers one kind of ad. Chances are 0 to 1, drawn
// per request (and per show) from the network's seed.
struct FormatSettings {
    // A load that reaches the network is filled with this chance, else "no fill".
    double fill = 1.0;
    // Real time from a load to its answer: latencyMs plus up to jitterMs more.
    int latencyMs = 300;
    int jitterMs = 0;
    // A load fails with a network error with this chance, before the fill is drawn.
    double networkErrors = 0.0;
    // A show fails to open with this chance.
    double openFailures = 0.0;
    // A loaded ad stops being showable this long after it loaded; 0: never.
    double expiryMinutes = 60;
    // How long the viewer keeps full-screen content up (for a banner: the page a tap opens).
    double showSeconds = 5;
    // The viewer taps the ad with this chance, one second into the show.
    double clicks = 0.0;
    // Paid per impression, in millionths of the currency.
    std::int64_t revenueMicros = 1000;
    std::string currency = "USD";
    // Rewarded formats: what the viewer earns by watching to the end.
    Reward reward{10, "coins"};
};

struct AdapterSettings {
    std::string className;
    bool ready = true;
    int latencyMs = 0;
};

struct AdNetworkSettings {
    std::uint64_t seed = 1;
    // No internet: start-up reports every adapter not ready, every load fails
    // with a network error.
    bool offline = false;
    // Worker threads the callbacks arrive on; each ad keeps to one of them.
    int threads = 2;
    // Real time from initialize() to its report.
    int startupLatencyMs = 200;
    std::vector<AdapterSettings> adapters{{"SimulatedNetwork.MobileAds", true, 120}};
    // By AdFormat: banner, interstitial, rewarded, rewarded interstitial, app-open.
    std::array<FormatSettings, 5> formats{};

    FormatSettings& format(AdFormat kind) { return formats[static_cast<std::size_t>(kind)]; }
    const FormatSettings& format(AdFormat kind) const {
        return formats[static_cast<std::size_t>(kind)];
    }
};

// The formats as the settings file and the records name them.
inline constexpr std::array<const char*, 5> kFormatNames{"banner", "interstitial", "rewarded",
                                                         "rewardedInterstitial", "appOpen"};

inline const char* formatName(AdFormat kind) {
    return kFormatNames[static_cast<std::size_t>(kind)];
}

}  // namespace adnet
