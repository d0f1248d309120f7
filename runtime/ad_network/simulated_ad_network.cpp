/*
 * Answers start-up and full-screen loads from seeded draws instead of a real service. A call takes
 * a request number, settles its outcome and delay on the caller's thread, and schedules a job that
 * records the result and calls back from a worker thread. The jobs share ownership of the core, so
 * a pending answer still has its settings and record if the network object goes first. Banner
 * views get the same core and run their own loads.
 */
#include "runtime/ad_network/simulated_ad_network.h"

#include "platform/engine/main_thread.h"
#include "runtime/ad_network/full_screen_playback.h"
#include "runtime/ad_network/simulated_banner_view.h"

namespace adnet {
namespace {

using Kind = AdNetworkRecord::Kind;

// Offline outranks the adapter's own setting, both for the state and for the text. The report is
// keyed by class name, so of two entries with one name the later stands.
InitializationStatus startupReport(const AdNetworkSettings& settings, bool offline) {
    InitializationStatus report;
    for (const AdapterSettings& adapter : settings.adapters) {
        const bool ready = adapter.ready && !offline;
        report.adapters[adapter.className] = {
            ready ? AdapterStatus::State::Ready : AdapterStatus::State::NotReady,
            ready ? "Ready" : (offline ? "No internet connection." : "Adapter not available."),
            adapter.latencyMs};
    }
    return report;
}

// Joins the names with commas and no spaces: with a and c ready and b not, the result is "a,c";
// with none ready it is empty.
std::string readyAdapters(const InitializationStatus& report) {
    std::string names;
    for (const auto& [name, status] : report.adapters) {
        if (status.state != AdapterStatus::State::Ready) continue;
        names += (names.empty() ? "" : ",") + name;
    }
    return names;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkSettings settings, engine::ServiceThreads& threads)
    : core_(std::make_shared<NetworkCore>(std::move(settings), threads)) {}

void SimulatedAdNetwork::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    const std::uint64_t request = core_->nextRequest();
    // schedule() takes seconds, so 250 ms becomes 0.25.
    const double latency = core_->settings().startupLatencyMs / 1000.0;
    core_->schedule(request, latency, [core = core_, request, done = std::move(onComplete)] {
        // The offline state is read when the job runs, so a change during the latency shows in the
        // report.
        const InitializationStatus report = startupReport(core->settings(), core->offline());
        // Start-up has no format; Banner only fills the argument, and the JSON form of this record
        // leaves it out.
        core->record(Kind::Initialized, AdFormat::Banner, request, "", readyAdapters(report));
        if (done) done(report);
    });
}

std::shared_ptr<BannerView> SimulatedAdNetwork::createBannerView(const std::string& adUnitId,
                                                                 AdSize size, AdPosition position) {
    return std::make_shared<SimulatedBannerView>(core_, adUnitId, size, position);
}

template <class Ad, class Interface>
void SimulatedAdNetwork::load(AdFormat format, const std::string& adUnitId,
                              LoadCallback<Interface> done) {
    const std::uint64_t request = core_->nextRequest();
    core_->record(Kind::Request, format, request, adUnitId);
    Draws draws(core_->settings().seed, request, format);
    // The outcome is drawn before the latency from one stream, so swapping the two would change
    // what a given seed yields. It is also fixed here: going offline while the load is under way
    // does not alter its answer.
    std::optional<AdError> error = core_->drawLoadOutcome(format, draws);
    const double latency = core_->drawLatency(format, draws);
    core_->schedule(
        request, latency, [core = core_, format, adUnitId, request, error, done = std::move(done)] {
            if (error) {
                // Any error other than NoFill is filed as a network error.
                core->record(error->code == AdErrorCode::NoFill ? Kind::NoFill : Kind::NetworkError,
                             format, request, adUnitId, error->message);
                if (done) done(nullptr, error);
                return;
            }
            auto playback = std::make_shared<FullScreenPlayback>(core, format, adUnitId, request);
            playback->watchExpiry();
            // Recorded before the callback, so the fill stands ahead of whatever the callback
            // makes the ad do.
            core->record(Kind::Fill, format, request, adUnitId);
            if (done) done(std::make_shared<Ad>(playback), std::nullopt);
        });
}

void SimulatedAdNetwork::loadInterstitial(const std::string& adUnitId, const AdRequest&,
                                          LoadCallback<InterstitialAd> done) {
    load<SimulatedAd<InterstitialAd>>(AdFormat::Interstitial, adUnitId, std::move(done));
}

void SimulatedAdNetwork::loadRewarded(const std::string& adUnitId, const AdRequest&,
                                      LoadCallback<RewardedAd> done) {
    load<SimulatedRewardedAd<RewardedAd>>(AdFormat::Rewarded, adUnitId, std::move(done));
}

void SimulatedAdNetwork::loadRewardedInterstitial(const std::string& adUnitId, const AdRequest&,
                                                  LoadCallback<RewardedInterstitialAd> done) {
    load<SimulatedRewardedAd<RewardedInterstitialAd>>(AdFormat::RewardedInterstitial, adUnitId,
                                                      std::move(done));
}

void SimulatedAdNetwork::loadAppOpen(const std::string& adUnitId, const AdRequest&,
                                     LoadCallback<AppOpenAd> done) {
    load<SimulatedAd<AppOpenAd>>(AdFormat::AppOpen, adUnitId, std::move(done));
}

void SimulatedAdNetwork::runOnMainThread(std::function<void()> work) {
    engine::postToMainThread(std::move(work));
}

}  // namespace adnet
