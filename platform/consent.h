#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace engine {

// Where the consent service pretends the device is, for testing the form.
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct ConsentError {
    int code = 0;
    std::string message;
};

// A loaded consent form. Showing it puts it in front of the player until they
// answer; the callback then runs with no error and the status has moved on.
class ConsentForm {
  public:
    virtual ~ConsentForm() = default;
    virtual void show(std::function<void(std::optional<ConsentError>)> done) = 0;
};

// The ad network's consent service: what the player agreed to, and the form
// that asks them. Every callback runs on the main thread, in a later frame.
class Consent {
  public:
    virtual ~Consent() = default;
    // Asks the service where the device stands; status and form availability
    // are up to date when `done` runs without an error.
    virtual void requestConsentInfoUpdate(
        const ConsentRequestParameters& parameters,
        std::function<void(std::optional<ConsentError>)> done) = 0;
    virtual bool isConsentFormAvailable() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual void loadConsentForm(
        std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> done) = 0;

    class Null;
};

// No consent service installed: nothing is known and no callback ever runs.
class Consent::Null final : public Consent {
  public:
    void requestConsentInfoUpdate(const ConsentRequestParameters&,
                                  std::function<void(std::optional<ConsentError>)>) override {}
    bool isConsentFormAvailable() const override { return false; }
    ConsentStatus consentStatus() const override { return ConsentStatus::Unknown; }
    void loadConsentForm(
        std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>) override {}
};

inline Consent& consent() {
    return service<Consent>();
}

}  // namespace engine
