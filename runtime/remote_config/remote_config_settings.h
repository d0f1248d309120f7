#pragma once

#include <map>
#include <string>

namespace engine {

// How the simulated remote-configuration server answers a fetch.
struct RemoteConfigSettings {
    enum class Fetch {
        Success,    // the values arrive
        Failure,    // the server answers with an error
        Throttled,  // the server refuses: too many fetches
        Timeout,    // the server never answers; the fetch gives up, still pending
    };

    Fetch fetch = Fetch::Success;
    // Real time from a fetch to the server's answer.
    int latencyMs = 600;
    // Real time after which an unanswered fetch gives up.
    int timeoutMs = 5000;
    // How long a throttled fetch must wait before the next one.
    int throttleMinutes = 60;
    // The server's values, as its texts.
    std::map<std::string, std::string> values;
};

}  // namespace engine
