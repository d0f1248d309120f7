#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/consent.h"
#include "runtime/ad_services/service_threads.h"
#include "runtime/consent/consent_settings.h"

namespace engine {

// The consent service of a run without the outside service. Requests are
// answered after the settings' latency from a worker thread, which posts the
// callback to the main thread. Inside the EEA the status is "required" until
// the player has answered a shown form, then "obtained" (whatever they chose);
// elsewhere it is "not required". Offline, the information update fails.
class SimulatedConsent final : public Consent {
  public:
    using RecordSink = std::function<void(nlohmann::json record)>;

    SimulatedConsent(ConsentSettings settings, ServiceThreads& threads);

    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  std::function<void(std::optional<ConsentError>)> done) override;
    bool isConsentFormAvailable() const override;
    ConsentStatus consentStatus() const override;
    void loadConsentForm(
        std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> done)
        override;

    void setOffline(bool offline);
    void setRecordSink(RecordSink sink);
    // Times the form has been shown to the player.
    int formsShown() const;

  private:
    class Form;
    struct State {
        ConsentSettings settings;
        mutable std::mutex mutex;
        bool offline = false;
        bool updated = false;
        bool obtained = false;
        bool inEEA = false;
        int formsShown = 0;
        RecordSink sink;
    };

    static void record(State& state, nlohmann::json record);
    static void showForm(const std::shared_ptr<State>& state, ServiceThreads& threads,
                         std::function<void(std::optional<ConsentError>)> done);

    ServiceThreads& threads_;
    std::shared_ptr<State> state_;
};

}  // namespace engine
