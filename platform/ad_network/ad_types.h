#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace adnet {

// The kinds of ad the network serves.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// What a load asks for. The game sends it empty; keywords are the network's targeting hints.
struct AdRequest {
    std::vector<std::string> keywords;
};

// Why a load or a show failed, as the network numbers its errors.
enum class AdErrorCode {
    Internal = 0,
    InvalidRequest = 1,
    NetworkError = 2,
    NoFill = 3,
    // A show of an ad that had expired, was shown already or was destroyed.
    AdNotReady = 4,
    // A show that the device or the network refused.
    ShowFailed = 5,
};

struct AdError {
    AdErrorCode code = AdErrorCode::Internal;
    // The network's own words; outside text, not fit for an event name as it stands.
    std::string message;
};

// What the network says about the answer to a load: which adapter served it.
struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
    // One line for logs, empty when the network gave no answer.
    std::string description() const {
        if (responseId.empty()) return {};
        return "{ ResponseId: " + responseId + ", Adapter: " + adapterClassName + " }";
    }
};

// Revenue the network reports for one impression, in millionths of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

// What a rewarded format grants when the viewer earned it.
struct Reward {
    double amount = 0;
    std::string type;
};

// Banner sizes in density-independent pixels, as the network defines its standards.
struct AdSize {
    int width = 0;
    int height = 0;
    static constexpr AdSize banner() { return {320, 50}; }
    static constexpr AdSize mediumRectangle() { return {300, 250}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

// Where a banner sits, as the network numbers its screen anchors.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
};

// One mediation adapter's answer to the network's start-up.
struct AdapterStatus {
    enum class State { NotReady, Ready };
    State state = State::NotReady;
    std::string description;
    int latencyMillis = 0;
};

// The start-up report: every adapter by class name, in the order of the map.
struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
};

}  // namespace adnet
