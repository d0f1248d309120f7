/*
 * Runs the consent flow against simulated services and checks its outcome from three sides: forms
 * shown, final consent status and logged errors. The flow starts when the component is added to an
 * object, and simulated seconds then let its callbacks arrive. One test varies region, test mode
 * and failures; the other follows the order of the steps in the analytics record.
 */
#include "ads/GDPR.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/engine/log_capture.h"
#include "support/ad_services_test.h"

namespace Fennwick_Mediation {
namespace {

using Region = engine::ConsentSettings::Region;
using Failure = engine::ConsentSettings::Failure;
using engine::ConsentStatus;

class GDPRTest : public testing_support::AdServicesTest {
  protected:
    engine::LogCapture log;
};

TEST_F(GDPRTest, TheFormIsShownWhileConsentIsRequiredAndAnErrorStopsTheFlow) {
    struct Case {
        const char* what;
        Region region;
        bool testingMode;
        Failure failure;
        bool offline;
        int formsShown;
        ConsentStatus status;
        const char* error;
    };
    // A failure's position decides the status left behind: if the update fails or the network is
    // offline it stays Unknown, while a form that fails to load or show leaves it Required.
    const Case cases[] = {
        {"in the EEA", Region::EEA, false, Failure::None, false, 1, ConsentStatus::Obtained,
         nullptr},
        {"elsewhere", Region::Other, false, Failure::None, false, 0, ConsentStatus::NotRequired,
         nullptr},
        {"elsewhere, testing as the EEA", Region::Other, true, Failure::None, false, 1,
         ConsentStatus::Obtained, nullptr},
        {"update fails", Region::EEA, false, Failure::Update, false, 0, ConsentStatus::Unknown,
         "Consent information update failed"},
        {"offline", Region::EEA, false, Failure::None, true, 0, ConsentStatus::Unknown,
         "no internet connection"},
        {"form fails to load", Region::EEA, false, Failure::Load, false, 0, ConsentStatus::Required,
         "Consent form failed to load"},
        {"form fails to show", Region::EEA, false, Failure::Show, false, 0, ConsentStatus::Required,
         "Consent form failed to show."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AdServicesSettings settings = testing_support::quickAdServices();
        settings.consent.region = c.region;
        settings.consent.failure = c.failure;
        settings.network.offline = c.offline;
        // Each case gets services started from its own settings, so no consent status carries over
        // from the case before.
        engine::AdServiceStandIns& adServicesNow = startServices(settings);
        log.clear();
        engine::GameObject& object = engine::createObject("Consent");
        // The flag is set after the component is added but before any time passes, so the flow
        // must not read it until frames run.
        object.addComponent<GDPR>().testingMode = c.testingMode;
        seconds(5);
        EXPECT_EQ(adServicesNow.consent.formsShown(), c.formsShown);
        EXPECT_EQ(adServicesNow.consent.consentStatus(), c.status);
        // Exactly one error for a failing case shows that the flow stopped there; a later step
        // that also failed would add a second.
        EXPECT_EQ(log.count(engine::log::Level::Error), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(log.contains(c.error));
        }
        engine::destroyImmediate(object);
    }
}

TEST_F(GDPRTest, AFreshFormIsLoadedAfterTheShowingAndNotShownOnceConsentIsObtained) {
    engine::AdServiceStandIns& simulated = startServices();
    engine::createObject("Consent").addComponent<GDPR>();
    seconds(5);
    std::vector<std::string> steps;
    for (const nlohmann::json& event : services.analytics.events()) {
        if (event["event"] == "consent") steps.push_back(event["action"].get<std::string>());
    }
    // The second form_loaded follows the answer and no form_shown comes after it: a form is kept
    // ready but not displayed.
    EXPECT_EQ(steps, (std::vector<std::string>{"info_updated", "form_loaded", "form_shown",
                                               "answered", "form_loaded"}));
    EXPECT_EQ(simulated.consent.formsShown(), 1);
}

}  // namespace
}  // namespace Fennwick_Mediation
