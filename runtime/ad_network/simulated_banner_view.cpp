/*
 * Runs a banner through load, impression, tap and the page the tap opens. load() draws what will
 * happen and schedules answer(), which puts the ad on the view; the impression follows at once if
 * the view is visible, or from show() later. The mutex guards the changing state but is released
 * before records are made and handlers run, so a handler may call back into the view. Scheduled
 * jobs own the view through shared_from_this(), so it must be held by a shared_ptr, while the
 * network is held weakly and a step that finds it gone ends quietly.
 */
#include "runtime/ad_network/simulated_banner_view.h"

#include <algorithm>

namespace adnet {
namespace {

using Kind = AdNetworkRecord::Kind;

constexpr double kClickAfterSeconds = 1.0;

}  // namespace

SimulatedBannerView::SimulatedBannerView(const std::shared_ptr<NetworkCore>& network,
                                         std::string unitId, AdSize size, AdPosition position)
    : network_(network), unitId_(std::move(unitId)), size_(size), position_(position) {}

ResponseInfo SimulatedBannerView::responseInfo() const {
    std::lock_guard lock(mutex_);
    // Zero stands for no ad yet; the ad of request 7 reports "sim-banner-7".
    if (shownAd_ == 0) return {};
    return {"sim-banner-" + std::to_string(shownAd_), "SimulatedNetwork.MobileAds"};
}

void SimulatedBannerView::setEvents(BannerViewEvents events) {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
}

// Hands out a copy, so handlers run without the lock and a setEvents() meanwhile cannot change the
// set in use. After destroy() the copy is empty even if handlers were set again.
BannerViewEvents SimulatedBannerView::events() const {
    std::lock_guard lock(mutex_);
    return destroyed_ ? BannerViewEvents{} : events_;
}

void SimulatedBannerView::load(const AdRequest&) {
    const auto network = network_.lock();
    if (!network) return;
    const std::uint64_t request = network->nextRequest();
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        // Overwrites the number of a load still pending: after loads 4 and 5, answer 4 no longer
        // matches and only 5 counts.
        loading_ = request;
    }
    network->record(Kind::Request, AdFormat::Banner, request, unitId_);
    Draws draws(network->settings().seed, request, AdFormat::Banner);
    std::optional<AdError> error = network->drawLoadOutcome(AdFormat::Banner, draws);
    const double latency = network->drawLatency(AdFormat::Banner, draws);
    // Drawn last from the request's stream, so the tap has no effect on the outcome or latency
    // drawn before it.
    const bool clicks = draws.happens(network->format(AdFormat::Banner).clicks);
    network->schedule(request, latency, [self = shared_from_this(), request, error, clicks] {
        self->answer(request, error, clicks);
    });
}

void SimulatedBannerView::answer(std::uint64_t request, std::optional<AdError> error, bool clicks) {
    const auto network = network_.lock();
    if (!network) return;
    bool impression = false;
    {
        std::lock_guard lock(mutex_);
        // An outdated answer leaves here, before any fill or error is recorded.
        if (destroyed_ || request != loading_) return;
        loading_ = 0;
        // A failed reload changes nothing below, so an earlier ad stays on the view and hasAd()
        // stays true.
        if (!error) {
            shownAd_ = request;
            impressionDue_ = true;
            clickDrawn_ = clicks;
            // Claimed under the same lock that puts the ad up, so a show() at that moment cannot
            // claim it too. Recording waits until the fill is recorded and the loaded handler has
            // run.
            impression = takeImpression();
        }
    }
    if (error) {
        network->record(error->code == AdErrorCode::NoFill ? Kind::NoFill : Kind::NetworkError,
                        AdFormat::Banner, request, unitId_, error->message);
        if (const auto handler = events().loadFailed) handler(*error);
        return;
    }
    network->record(Kind::Fill, AdFormat::Banner, request, unitId_);
    if (const auto handler = events().loaded) handler();
    if (impression) recordImpression();
}

bool SimulatedBannerView::takeImpression() {
    if (!impressionDue_ || !visible_ || destroyed_) return false;
    // Clearing the flag holds an ad to one impression: hiding and showing it again yields false
    // until answer() brings the next ad.
    impressionDue_ = false;
    return true;
}

void SimulatedBannerView::recordImpression() {
    const auto network = network_.lock();
    if (!network) return;
    std::uint64_t request = 0;
    bool clicks = false;
    {
        std::lock_guard lock(mutex_);
        request = shownAd_;
        clicks = clickDrawn_;
    }
    const FormatSettings& format = network->format(AdFormat::Banner);
    network->record(Kind::Impression, AdFormat::Banner, request, unitId_);
    // Empty if the view was destroyed after the impression was taken; the record is then made, but
    // no handler hears of it.
    const BannerViewEvents handlers = events();
    if (handlers.impressionRecorded) handlers.impressionRecorded();
    if (handlers.paid) handlers.paid({format.revenueMicros, format.currency});
    if (clicks) {
        network->schedule(request, kClickAfterSeconds,
                          [self = shared_from_this(), request] { self->click(request); });
    }
}

void SimulatedBannerView::click(std::uint64_t request) {
    const auto network = network_.lock();
    if (!network) return;
    {
        std::lock_guard lock(mutex_);
        // A tap lands only on the ad still on screen.
        if (destroyed_ || !visible_ || shownAd_ != request) return;
    }
    network->record(Kind::Click, AdFormat::Banner, request, unitId_);
    network->record(Kind::Opened, AdFormat::Banner, request, unitId_);
    const BannerViewEvents handlers = events();
    if (handlers.clicked) handlers.clicked();
    if (handlers.fullScreenContentOpened) handlers.fullScreenContentOpened();
    network->cover(true);
    // A negative duration counts as zero.
    const double page = std::max(0.0, network->format(AdFormat::Banner).showSeconds);
    // This job does not look at destroyed_: a banner destroyed while its page is open must still
    // take back its cover(true), or the game would stay covered. Only the closed handler falls
    // silent.
    network->schedule(request, page, [self = shared_from_this(), request] {
        const auto core = self->network_.lock();
        if (!core) return;
        core->record(Kind::Closed, AdFormat::Banner, request, self->unitId_);
        if (const auto handler = self->events().fullScreenContentClosed) handler();
        core->cover(false);
    });
}

void SimulatedBannerView::show() {
    bool impression = false;
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        visible_ = true;
        // False when no ad has arrived yet; answer() then finds visible_ set and takes the
        // impression itself.
        impression = takeImpression();
    }
    if (!impression) return;
    // Handlers run on the network's threads, never on the caller's.
    if (const auto network = network_.lock()) {
        std::uint64_t request = 0;
        {
            std::lock_guard lock(mutex_);
            request = shownAd_;
        }
        network->schedule(request, 0, [self = shared_from_this()] { self->recordImpression(); });
    }
}

void SimulatedBannerView::hide() {
    std::lock_guard lock(mutex_);
    // The ad and an impression still due are kept, so an ad that fills while hidden has its
    // impression at the next show().
    if (!destroyed_) visible_ = false;
}

void SimulatedBannerView::setPosition(AdPosition position) {
    std::lock_guard lock(mutex_);
    if (!destroyed_) position_ = position;
}

void SimulatedBannerView::destroy() {
    std::uint64_t request = 0;
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        destroyed_ = true;
        visible_ = false;
        events_ = {};
        // The higher number is the newer load: with ad 4 on the view and load 6 pending the record
        // names 6, and with neither it names 0.
        request = std::max(shownAd_, loading_);
    }
    if (const auto network = network_.lock())
        network->record(Kind::Destroyed, AdFormat::Banner, request, unitId_);
}

bool SimulatedBannerView::isVisible() const {
    std::lock_guard lock(mutex_);
    return visible_;
}

bool SimulatedBannerView::hasAd() const {
    std::lock_guard lock(mutex_);
    return shownAd_ != 0;
}

AdPosition SimulatedBannerView::position() const {
    std::lock_guard lock(mutex_);
    return position_;
}

bool SimulatedBannerView::isDestroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

}  // namespace adnet
