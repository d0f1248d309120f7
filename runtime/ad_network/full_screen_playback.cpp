/*
 * Plays out one loaded ad's single show as timed jobs on the network's worker threads. show()
 * decides under the mutex whether the ad may open, then schedules either failToOpen() or the
 * sequence of open(), a drawn click() and close(), which add records and call the game's handlers.
 * The state goes from Loaded through Showing to Spent, or straight to Spent when opening fails,
 * and destroy() can end it at any point. Handlers are copied under the mutex and called without
 * it, so they may call back into the same ad.
 */
#include "runtime/ad_network/full_screen_playback.h"

#include <algorithm>
#include <utility>

namespace adnet {
namespace {

using Kind = AdNetworkRecord::Kind;

// Into the show, the moment a drawn tap lands.
constexpr double kClickAfterSeconds = 1.0;

// The same answer for the same request, so a replayed run names the same responses.
std::string responseId(AdFormat format, std::uint64_t request) {
    return std::string("sim-") + formatName(format) + "-" + std::to_string(request);
}

}  // namespace

// The settings are copied and the load time is taken here, so expiry counts from construction. The
// network is held weakly: an ad the game keeps does not keep the network alive.
FullScreenPlayback::FullScreenPlayback(const std::shared_ptr<NetworkCore>& network, AdFormat format,
                                       std::string unitId, std::uint64_t request)
    : network_(network),
      format_(format),
      unitId_(std::move(unitId)),
      request_(request),
      settings_(network->format(format)),
      loadedAt_(network->now()),
      // The show's own draws: a stream apart from those of the load.
      draws_(network->settings().seed ^ 0x5eed5eedULL, request, format) {}

ResponseInfo FullScreenPlayback::responseInfo() const {
    return {responseId(format_, request_), "SimulatedNetwork.MobileAds"};
}

Reward FullScreenPlayback::reward() const {
    return settings_.reward;
}

void FullScreenPlayback::setEvents(FullScreenAdEvents events) {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
}

FullScreenAdEvents FullScreenPlayback::events() const {
    std::lock_guard lock(mutex_);
    // The state check is needed because setEvents() still stores handlers after destroy(), and
    // those must not be called.
    return state_ == State::Destroyed ? FullScreenAdEvents{} : events_;
}

// An ad loaded at 100 s with 60 minutes of expiry counts as expired from 3700 s on, that instant
// included.
bool FullScreenPlayback::expiredAt(double now) const {
    return settings_.expiryMinutes > 0 && now >= loadedAt_ + settings_.expiryMinutes * 60.0;
}

bool FullScreenPlayback::canShow() const {
    const auto network = network_.lock();
    if (!network) return false;
    std::lock_guard lock(mutex_);
    return state_ == State::Loaded && !expiredAt(network->now());
}

void FullScreenPlayback::record(Kind kind, std::string detail) const {
    if (const auto network = network_.lock())
        network->record(kind, format_, request_, unitId_, std::move(detail));
}

void FullScreenPlayback::show(EarnedRewardHandler userEarnedReward) {
    const auto network = network_.lock();
    if (!network) return;
    std::string notReady;
    bool fails = false;
    bool clicks = false;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Destroyed) return;
        if (state_ != State::Loaded) {
            notReady = "The ad has already been shown.";
        } else if (expiredAt(network->now())) {
            notReady = "The ad has expired.";
        } else {
            // The state leaves Loaded under the same lock that tested it, so of two concurrent
            // show() calls at most one goes on to open. The lock also guards the draws.
            fails = draws_.happens(settings_.openFailures);
            clicks = draws_.happens(settings_.clicks);
            state_ = fails ? State::Spent : State::Showing;
            if (!fails) earnedReward_ = std::move(userEarnedReward);
        }
    }
    // Each job shares ownership of the playback, so a show runs on even if the game drops its ad
    // object.
    auto self = shared_from_this();
    if (!notReady.empty()) {
        network->schedule(
            request_, 0, [self, notReady] { self->failToOpen(AdErrorCode::AdNotReady, notReady); });
        return;
    }
    if (fails) {
        network->schedule(request_, 0, [self] {
            self->failToOpen(AdErrorCode::ShowFailed, "The ad failed to show.");
        });
        return;
    }
    const double length = std::max(0.0, settings_.showSeconds);
    network->schedule(request_, 0, [self] { self->open(); });
    if (clicks) {
        // Half the length caps the tap so that it does not land after the close: a 5 s show is
        // tapped at 1 s, a 1 s show at 0.5 s.
        network->schedule(request_, std::min(kClickAfterSeconds, length / 2),
                          [self] { self->click(); });
    }
    network->schedule(request_, length, [self] { self->close(); });
}

void FullScreenPlayback::failToOpen(AdErrorCode code, std::string message) {
    record(Kind::ShowFailed, message);
    if (const auto handler = events().fullScreenContentFailed) handler({code, std::move(message)});
}

void FullScreenPlayback::open() {
    const auto network = network_.lock();
    if (!network) return;
    // Must stay paired with the cover(false) in close(), or the network's count of covering
    // content would not return to zero.
    network->cover(true);
    record(Kind::Opened);
    record(Kind::Impression);
    // One copy serves all three calls, so a destroy() made by the opened handler does not hold
    // back the impression and paid handlers.
    const FullScreenAdEvents handlers = events();
    if (handlers.fullScreenContentOpened) handlers.fullScreenContentOpened();
    if (handlers.impressionRecorded) handlers.impressionRecorded();
    if (handlers.paid) handlers.paid({settings_.revenueMicros, settings_.currency});
}

void FullScreenPlayback::click() {
    record(Kind::Click);
    if (const auto handler = events().clicked) handler();
}

void FullScreenPlayback::close() {
    const auto network = network_.lock();
    if (!network) return;
    EarnedRewardHandler earned;
    bool destroyed = false;
    {
        std::lock_guard lock(mutex_);
        destroyed = state_ == State::Destroyed;
        // Destroyed must not be overwritten: with Spent in its place, events() would hand out
        // handlers again.
        if (!destroyed) state_ = State::Spent;
        earned = std::exchange(earnedReward_, nullptr);
    }
    const bool rewarded =
        format_ == AdFormat::Rewarded || format_ == AdFormat::RewardedInterstitial;
    if (!destroyed && rewarded) {
        record(Kind::Reward, settings_.reward.type);
        if (earned) earned(settings_.reward);
    }
    record(Kind::Closed);
    if (const auto handler = events().fullScreenContentClosed) handler();
    // Content destroyed while up still goes away: the game must come back.
    network->cover(false);
}

void FullScreenPlayback::destroy() {
    // Content up at the time still closes when its time is up: the game must come back.
    std::lock_guard lock(mutex_);
    state_ = State::Destroyed;
    events_ = {};
    earnedReward_ = nullptr;
}

// Adds a record and leaves the state alone, since canShow() and show() check the clock themselves.
// Needs a shared_ptr owner already in place, so the constructor cannot call it.
void FullScreenPlayback::watchExpiry() {
    if (settings_.expiryMinutes <= 0) return;
    const auto network = network_.lock();
    if (!network) return;
    auto self = shared_from_this();
    network->schedule(request_, settings_.expiryMinutes * 60.0, [self] {
        bool unshown = false;
        {
            std::lock_guard lock(self->mutex_);
            unshown = self->state_ == State::Loaded;
        }
        if (unshown) self->record(Kind::Expired);
    });
}

}  // namespace adnet
