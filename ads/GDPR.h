#pragma once

#include <memory>
#include <optional>

#include "platform/consent.h"
#include "platform/engine/behaviour.h"

namespace Fennwick_Mediation {

// The consent flow of the ad network: on its first frame it asks the consent
// service where the player stands, loads the form when there is one, and shows
// it while consent is required, loading a fresh form after every showing.
// Errors of the service are written as error lines; ads go on either way.
class GDPR : public engine::Behaviour {
  public:
    // Set on the component: the consent service pretends the device is in the
    // EEA only in testing mode, never for players.
    bool testingMode = false;

  protected:
    void onStart() override;

  private:
    void OnConsentInfoUpdated(const std::optional<engine::ConsentError>& error);
    void LoadForm();
    void OnFormLoaded(std::shared_ptr<engine::ConsentForm> form,
                      const std::optional<engine::ConsentError>& error);
    void OnFormShown(const std::optional<engine::ConsentError>& error);

    std::shared_ptr<engine::ConsentForm> _consentForm;
};

}  // namespace Fennwick_Mediation
