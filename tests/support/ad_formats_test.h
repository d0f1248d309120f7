#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ads/Fennwick_Admob.h"
#include "ads/Fw_appOpenHandler.h"
#include "content/content_loader.h"
#include "content/mediation_data.h"
#include "content/scene_builders.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "runtime/engine/log_capture.h"
#include "support/ad_services_test.h"

namespace testing_support {

// The ad package as the splash places it (the mediation controller with the
// shipped data, the consent flow and the app-open controller beside it), over
// the simulated services on the virtual clock. Every format fills after a
// tenth of a second, nothing expires or is tapped unless a test says so, and
// the server leaves ads on with no interval between interstitials.
class AdFormatsTest : public AdServicesTest {
  protected:
    using AdsLoadingStatus = Fennwick_Mediation::AdsLoadingStatus;
    using Admob = Fennwick_Mediation::Fennwick_Admob;
    using Kind = adnet::AdNetworkRecord::Kind;

    AdFormatsTest() {
        settings.network.adapters = {{"SimulatedNetwork.MobileAds", true, 0}};
        for (adnet::FormatSettings& format : settings.network.formats) {
            format.fill = 1;
            format.expiryMinutes = 0;
            format.showSeconds = 2;
        }
        settings.remoteConfig.values = {
            {"ServerAds", "true"}, {"AdFrequencyTime", "0"}, {"UpdateVersionCode", "0"}};
        // Built as a scene, so the data is set before the components are created.
        bootScene = engine.registerScene("Boot", [] {
            content::MediationData data = content::loadMediationData(content::contentFolder());
            data.disbaleLogMode = false;  // the package's lines are what the tests read
            content::buildMediation(data, [](engine::GameObject& object) -> Admob& {
                return object.addComponent<Admob>();
            });
        });
    }

    adnet::FormatSettings& format(adnet::AdFormat kind) { return settings.network.format(kind); }

    // Starts the services, places the package and lets the start-ups and their
    // loads (banners, rewarded formats) be answered.
    Admob& start() {
        firstEvent = services.analytics.events().size();
        startServices(settings);
        engine::scenes::loadAsync(bootScene);
        seconds(1.5);
        admob = Admob::Instance.get();
        appOpen = Fennwick_Mediation::Fw_appOpenHandler::Instance.get();
        return *admob;
    }

    // An interstitial loaded and ready to show.
    void loadInterstitial() {
        admob->loadInterstitialAD();
        seconds(0.2);
    }

    int records(Kind kind, adnet::AdFormat format) const {
        const auto all = adServices->network.records();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& record) {
            return record.kind == kind && record.format == format;
        }));
    }
    // Named events sent since the last start().
    int sent(const std::string& name) const {
        const std::vector<std::string> names = namedEvents(firstEvent);
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    engine::AdServicesSettings settings = quickAdServices();
    engine::LogCapture log;
    int bootScene = -1;
    std::size_t firstEvent = 0;
    Admob* admob = nullptr;
    Fennwick_Mediation::Fw_appOpenHandler* appOpen = nullptr;
};

}  // namespace testing_support
