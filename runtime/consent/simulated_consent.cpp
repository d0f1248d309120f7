/*
 * Plays a consent service whose three steps, updating the information, loading the form and
 * showing it, each end in a job on lane 0 of the service threads. The job settles the outcome from
 * the settings and the shared state, records it, then posts the caller's callback to the main
 * thread. A load fails until an update has succeeded, and a shown form that gets its answer turns
 * the status to obtained. Jobs and forms share ownership of the state, so it outlives the
 * SimulatedConsent object if they do.
 */
#include "runtime/consent/simulated_consent.h"

#include "platform/engine/main_thread.h"

namespace engine {
namespace {

constexpr int kNetworkErrorCode = 2;
constexpr int kInternalErrorCode = 1;

// The enum's numeric value picks the name, so the table must follow the order of the enum's
// declaration and needs an entry for each value added there.
const char* statusName(ConsentStatus status) {
    static constexpr const char* kNames[] = {"unknown", "not_required", "required", "obtained"};
    return kNames[static_cast<int>(status)];
}

const char* geographyName(DebugGeography geography) {
    static constexpr const char* kNames[] = {"disabled", "eea", "not_eea"};
    return kNames[static_cast<int>(geography)];
}

double seconds(int milliseconds) {
    // Dividing by a double keeps the fraction: 250 ms gives 0.25, where integer division would
    // give 0.
    return milliseconds / 1000.0;
}

}  // namespace

// Shares the state, so it can still be shown after the SimulatedConsent that loaded it is gone.
// The service threads are held by reference only and must outlive every form.
class SimulatedConsent::Form final : public ConsentForm {
  public:
    Form(std::shared_ptr<State> state, ServiceThreads& threads)
        : state_(std::move(state)), threads_(threads) {}
    void show(std::function<void(std::optional<ConsentError>)> done) override {
        showForm(state_, threads_, std::move(done));
    }

  private:
    std::shared_ptr<State> state_;
    ServiceThreads& threads_;
};

SimulatedConsent::SimulatedConsent(ConsentSettings settings, ServiceThreads& threads)
    : threads_(threads), state_(std::make_shared<State>()) {
    state_->settings = settings;
}

// Copies the sink under the lock but calls it outside, so a sink may call back into the consent
// service without deadlocking. Callers must not hold the mutex either, as it is taken here.
// Without a sink the entry is dropped.
void SimulatedConsent::record(State& state, nlohmann::json entry) {
    RecordSink sink;
    {
        std::lock_guard lock(state.mutex);
        sink = state.sink;
    }
    entry["event"] = "consent";
    if (sink) sink(std::move(entry));
}

void SimulatedConsent::requestConsentInfoUpdate(
    const ConsentRequestParameters& parameters,
    std::function<void(std::optional<ConsentError>)> done) {
    const DebugGeography geography = parameters.consentDebugSettings.debugGeography;
    threads_.schedule(
        0, seconds(state_->settings.latencyMs),
        [state = state_, geography, done = std::move(done)] {
            std::optional<ConsentError> error;
            ConsentStatus status = ConsentStatus::Unknown;
            {
                std::lock_guard lock(state->mutex);
                // Checked when the job runs, not when the request is made, so going offline during
                // the latency fails a request already under way. Being offline also takes
                // precedence over a configured failure.
                if (state->offline) {
                    error =
                        ConsentError{kNetworkErrorCode,
                                     "Consent information update failed: no internet connection."};
                } else if (state->settings.failure == ConsentSettings::Failure::Update) {
                    error = ConsentError{
                        kInternalErrorCode,
                        "Consent information update failed: the server answered with an error."};
                } else {
                    // Set only on success; a failed update leaves the result of an earlier one in
                    // force.
                    state->updated = true;
                    // A debug geography other than Disabled overrides the region: with region EEA
                    // but a debug geography outside it, the status becomes NotRequired.
                    state->inEEA = geography == DebugGeography::EEA ||
                                   (geography == DebugGeography::Disabled &&
                                    state->settings.region == ConsentSettings::Region::EEA);
                    // An answer already given outranks the region, so updating again after a form
                    // was answered reports Obtained.
                    status = state->obtained ? ConsentStatus::Obtained
                             : state->inEEA  ? ConsentStatus::Required
                                             : ConsentStatus::NotRequired;
                }
            }
            if (error) {
                record(*state,
                       {{"action", "error"}, {"step", "update"}, {"message", error->message}});
            } else {
                record(*state, {{"action", "info_updated"},
                                {"geography", geographyName(geography)},
                                {"status", statusName(status)},
                                {"formAvailable", state->settings.formAvailable}});
            }
            // The record is made before the callback is posted, so the sink hears of the outcome
            // before the caller can react to it.
            postToMainThread([done, error] {
                if (done) done(error);
            });
        });
}

// False until an update has succeeded, even if the settings offer a form.
bool SimulatedConsent::isConsentFormAvailable() const {
    std::lock_guard lock(state_->mutex);
    return state_->updated && state_->settings.formAvailable;
}

ConsentStatus SimulatedConsent::consentStatus() const {
    std::lock_guard lock(state_->mutex);
    if (!state_->updated) return ConsentStatus::Unknown;
    if (state_->obtained) return ConsentStatus::Obtained;
    return state_->inEEA ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

// Hands over either a form or an error, never both. Causes are tried in order: offline, then no
// successful update or no form, then the configured failure, which therefore shows only when a
// form could have been loaded.
void SimulatedConsent::loadConsentForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> done) {
    threads_.schedule(
        0, seconds(state_->settings.latencyMs),
        [&threads = threads_, state = state_, done = std::move(done)] {
            std::optional<ConsentError> error;
            {
                std::lock_guard lock(state->mutex);
                if (state->offline) {
                    error = ConsentError{kNetworkErrorCode,
                                         "Consent form failed to load: no internet connection."};
                } else if (!state->updated || !state->settings.formAvailable) {
                    error = ConsentError{kInternalErrorCode,
                                         "Consent form failed to load: no form is available."};
                } else if (state->settings.failure == ConsentSettings::Failure::Load) {
                    error = ConsentError{
                        kInternalErrorCode,
                        "Consent form failed to load: the server answered with an error."};
                }
            }
            std::shared_ptr<ConsentForm> form;
            if (error) {
                record(*state,
                       {{"action", "error"}, {"step", "load"}, {"message", error->message}});
            } else {
                form = std::make_shared<Form>(state, threads);
                record(*state, {{"action", "form_loaded"}});
            }
            postToMainThread([done, form, error] {
                if (done) done(form, error);
            });
        });
}

// Needs only the state and the threads, so a Form can call it without a SimulatedConsent. Success
// is recorded at once on the calling thread and the answer follows after answerSeconds; a failure
// goes through a job with no delay, so its callback takes the same route.
void SimulatedConsent::showForm(const std::shared_ptr<State>& state, ServiceThreads& threads,
                                std::function<void(std::optional<ConsentError>)> done) {
    std::optional<ConsentError> error;
    double answerAfter = 0;
    {
        std::lock_guard lock(state->mutex);
        if (state->settings.failure == ConsentSettings::Failure::Show) {
            error = ConsentError{kInternalErrorCode, "Consent form failed to show."};
        } else {
            // Counts forms that really appeared; a failed show is left out.
            ++state->formsShown;
            answerAfter = state->settings.answerSeconds;
        }
    }
    if (!error) record(*state, {{"action", "form_shown"}});
    threads.schedule(0, answerAfter, [state, error, done = std::move(done)] {
        if (error) {
            record(*state, {{"action", "error"}, {"step", "show"}, {"message", error->message}});
        } else {
            {
                std::lock_guard lock(state->mutex);
                // Set for a decline as well: obtained means that the player has answered, not that
                // they agreed.
                state->obtained = true;
            }
            const bool accepted = state->settings.answer == ConsentSettings::Answer::Accept;
            record(*state, {{"action", "answered"},
                            {"answer", accepted ? "accept" : "decline"},
                            {"status", "obtained"}});
        }
        postToMainThread([done, error] {
            if (done) done(error);
        });
    });
}

// Affects updates and loads still waiting for their answer, but not a form already loaded, since
// showForm() does not look at it.
void SimulatedConsent::setOffline(bool offline) {
    std::lock_guard lock(state_->mutex);
    state_->offline = offline;
}

// A record under way on another thread may already have copied the old sink and can still call it
// after this returns.
void SimulatedConsent::setRecordSink(RecordSink sink) {
    std::lock_guard lock(state_->mutex);
    state_->sink = std::move(sink);
}

int SimulatedConsent::formsShown() const {
    std::lock_guard lock(state_->mutex);
    return state_->formsShown;
}

}  // namespace engine
