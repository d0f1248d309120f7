#include <gtest/gtest.h>

#include "ads/Fennwick_Admob.h"
#include "ads/GDPR.h"
#include "support/ad_services_test.h"

namespace Fennwick_Mediation {
namespace {

using testing_support::RecordingAdmob;
using Kind = adnet::AdNetworkRecord::Kind;

// The services at live pace: their threads answer while the main thread runs frames.
class MediationThreadsTest : public testing_support::AdServicesTest {
  protected:
    bool reported(const engine::AdServiceStandIns& live) const {
        for (const auto& record : live.network.records())
            if (record.kind == Kind::Initialized) return true;
        return false;
    }
};

TEST_F(MediationThreadsTest, TheStartUpReportReachesGameStateOnlyThroughTheMainThread) {
    engine::AdServicesSettings settings = testing_support::quickAdServices();
    settings.network.startupLatencyMs = 0;
    settings.remoteConfig.latencyMs = 0;
    settings.consent.latencyMs = 0;
    settings.consent.answerSeconds = 0;
    engine::AdServiceStandIns& live = startServices(settings, false);
    auto& admob = engine::createObject("Mediation").addComponent<RecordingAdmob>();
    engine::createObject("Consent").addComponent<GDPR>();
    frames(1);  // the first frame starts the network
    // The report is in; no frame has run since, so nothing of the game has changed.
    while (!reported(live)) std::this_thread::yield();
    EXPECT_FALSE(admob.admobInitialized());
    EXPECT_TRUE(admob.calls.empty());
    // The frames bring it, the remote settings and the consent flow to the main thread.
    while (admob.calls.size() < 10 || live.consent.formsShown() == 0 ||
           live.remoteConfig.fetchesAnswered() == 0 || !Fennwick_Admob::isFirebaseInitialized) {
        frames(1);
    }
    frames(2);
    EXPECT_TRUE(admob.admobInitialized());
    EXPECT_TRUE(admob.allOnMainThread);
    EXPECT_FALSE(admob.ServerAds);  // no switch key on the server: off, as the service reads it
}

}  // namespace
}  // namespace Fennwick_Mediation
