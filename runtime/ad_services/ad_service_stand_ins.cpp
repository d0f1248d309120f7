/*
 * Ties the simulated services to one set of worker threads and one time source, turns network
 * records into JSON and passes cover changes to the main thread. Given a virtual clock, the
 * threads advance only as a watch on it calls catchUp(); without one they run freely.
 */
#include "runtime/ad_services/ad_service_stand_ins.h"

#include "platform/engine/main_thread.h"

namespace engine {
namespace {

// The wall clock of a stepped run starts here, so its records replay to the byte.
constexpr std::chrono::sys_seconds kSteppedWallStart{std::chrono::seconds{1767225600}};

nlohmann::json networkRecord(const adnet::AdNetworkRecord& entry) {
    nlohmann::json record{{"event", "ad_network"},
                          {"action", adnet::kindName(entry.kind)},
                          {"request", entry.request}};
    if (entry.kind != adnet::AdNetworkRecord::Kind::Initialized) {
        record["format"] = adnet::formatName(entry.format);
        record["unit"] = entry.unitId;
    }
    if (!entry.detail.empty()) record["detail"] = entry.detail;
    return record;
}

}  // namespace

// Members are built in the order the class declares them: threads_ comes first because the
// services take a reference to it.
AdServiceStandIns::AdServiceStandIns(AdServicesDef def)
    : threads_(def.settings.network.threads,
               def.clock ? ServiceThreads::Pace::Stepped : ServiceThreads::Pace::Free,
               def.clock ? def.clock->now() : 0.0),
      wallClock([this] { return threads_.now(); },
                def.clock ? kSteppedWallStart : std::chrono::system_clock::now()),
      network(def.settings.network, threads_),
      consent(def.settings.consent, threads_),
      remoteConfig(def.settings.remoteConfig, threads_, [this] { return wallClock.localTime(); }),
      clock_(def.clock) {
    if (def.record) {
        // Copied because `def` ends with the constructor while the sinks live on.
        auto record = def.record;
        network.setRecordSink(
            [record](const adnet::AdNetworkRecord& entry) { record(networkRecord(entry)); });
        consent.setRecordSink(record);
        remoteConfig.setRecordSink(record);
    }
    if (def.covered) {
        network.setCoverHandler(
            [covered = def.covered](bool on) { postToMainThread([covered, on] { covered(on); }); });
    }
    // The one offline setting is the network's; this passes it on to consent and remote
    // configuration.
    setOffline(def.settings.network.offline);
    if (clock_) watch_ = clock_->watch([this](double now) { threads_.catchUp(now); });
}

AdServiceStandIns::~AdServiceStandIns() {
    // Unhooked before the stop, so the clock cannot drive stopped threads; the stop comes before
    // the services are destroyed, while their jobs could still use them.
    if (clock_) clock_->unwatch(watch_);
    threads_.stop();
}

void AdServiceStandIns::setOffline(bool offline) {
    network.setOffline(offline);
    consent.setOffline(offline);
    remoteConfig.setOffline(offline);
}

}  // namespace engine
