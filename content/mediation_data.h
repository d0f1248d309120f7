#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "ads/Fennwick_AdUnits.h"
#include "ads/Fw_AdsCall.h"

namespace engine {
class GameObject;
}
namespace Fennwick_Mediation {
class Fennwick_Admob;
}

namespace content {

// The mediation controller's scene data: its switches, the remote key of the
// ads switch, the small banners' anchors and both sets of unit ids; and the
// app-open controller's unit, production and test (testing mode takes the test one).
struct MediationData {
    bool testingMode = false;
    bool disbaleLogMode = true;
    std::string ADSSwitch;
    Fennwick_Mediation::BannerAnchor banner1_Position = Fennwick_Mediation::BannerAnchor::Top;
    Fennwick_Mediation::BannerAnchor banner2_Position = Fennwick_Mediation::BannerAnchor::Top;
    Fennwick_Mediation::Fennwick_AdUnits units;
    Fennwick_Mediation::Fennwick_AdUnits testUnits;
    std::string appOpenUnit;
    std::string appOpenTestUnit;
};

inline constexpr const char* kMediationFile = "mediation.json";

// Reads the mediation data of a folder; throws DataError.
MediationData loadMediationData(const std::filesystem::path& folder);

// Puts the controller on `object`: the splash calls it to place the mediation
// controller, and it returns the component it added.
using MediationFactory =
    std::function<Fennwick_Mediation::Fennwick_Admob&(engine::GameObject& object)>;

// Sets the scene data on a controller.
void applyMediationData(Fennwick_Mediation::Fennwick_Admob& controller, const MediationData& data);

}  // namespace content
