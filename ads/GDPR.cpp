/*
 * Runs the consent form as a chain of callbacks: onStart requests an update, OnConsentInfoUpdated
 * loads a form if one is available, OnFormLoaded shows it if consent is required, and OnFormShown
 * loads the next. An error at any step is logged and ends the chain.
 */
#include "ads/GDPR.h"

#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace Fennwick_Mediation {

void GDPR::onStart() {
    engine::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    if (testingMode) request.consentDebugSettings.debugGeography = engine::DebugGeography::EEA;
    engine::consent().requestConsentInfoUpdate(
        request, [self = engine::Ref<GDPR>(this)](std::optional<engine::ConsentError> error) {
            // An answer that finds the component gone is dropped; the later callbacks are guarded
            // in the same way.
            if (self) self->OnConsentInfoUpdated(error);
        });
}

void GDPR::OnConsentInfoUpdated(const std::optional<engine::ConsentError>& error) {
    if (error) {
        engine::log::error(error->message);
        return;
    }
    if (engine::consent().isConsentFormAvailable()) LoadForm();
}

void GDPR::LoadForm() {
    engine::consent().loadConsentForm(
        [self = engine::Ref<GDPR>(this)](std::shared_ptr<engine::ConsentForm> form,
                                         std::optional<engine::ConsentError> error) {
            if (self) self->OnFormLoaded(std::move(form), error);
        });
}

void GDPR::OnFormLoaded(std::shared_ptr<engine::ConsentForm> form,
                        const std::optional<engine::ConsentError>& error) {
    if (error) {
        engine::log::error(error->message);
        return;
    }
    _consentForm = std::move(form);
    // This test stops the cycle of showing and reloading: once the status is no longer Required,
    // the fresh form is kept but not shown.
    if (_consentForm && engine::consent().consentStatus() == engine::ConsentStatus::Required) {
        _consentForm->show(
            [self = engine::Ref<GDPR>(this)](std::optional<engine::ConsentError> shown) {
                if (self) self->OnFormShown(shown);
            });
    }
}

void GDPR::OnFormShown(const std::optional<engine::ConsentError>& error) {
    if (error) {
        engine::log::error(error->message);
        return;
    }
    // A fresh form, ready in case consent is still required.
    LoadForm();
}

}  // namespace Fennwick_Mediation
