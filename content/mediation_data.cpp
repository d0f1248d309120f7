/*
 * Carries the ad settings from a JSON file to the controller in two separate steps:
 * loadMediationData reads them into a plain MediationData, and applyMediationData copies that onto
 * a controller, so loading needs no scene object.
 */
#include "content/mediation_data.h"

#include "ads/Fennwick_Admob.h"
#include "content/content_loader.h"
#include "content/data_reader.h"

namespace content {
namespace {

// The top of the range readAnchor accepts, so Center has to stay the enum's highest value; an
// anchor added after it would be out of range.
constexpr int kLastAnchor = static_cast<int>(Fennwick_Mediation::BannerAnchor::Center);

Fennwick_Mediation::BannerAnchor readAnchor(const DataReader& data, const std::string& name) {
    return static_cast<Fennwick_Mediation::BannerAnchor>(data.integer(name, {0, kLastAnchor}));
}

Fennwick_Mediation::Fennwick_AdUnits readUnits(const DataReader& units) {
    // Filled by position, and the values are all texts: a swapped pair would still compile and put
    // an id in the wrong field, so keep this order in step with the struct.
    return {units.text("admobAppID"),
            units.text("banner1"),
            units.text("banner2"),
            units.text("interstitialID"),
            units.text("rewardedVideo"),
            units.text("bigBannerID"),
            units.text("rewardInterstitial"),
            units.text("VeltroId"),
            units.text("Veltro_Interstitial_ID"),
            units.text("Veltro_RewardedVideo")};
}

}  // namespace

MediationData loadMediationData(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kMediationFile;
    const nlohmann::json document = DataReader::parseFile(file);
    const DataReader data(file, document, "");
    MediationData mediation;
    mediation.testingMode = data.flag("testingMode", false);
    mediation.disbaleLogMode = data.flag("disbaleLogMode", true);
    mediation.ADSSwitch = data.text("ADSSwitch");
    mediation.banner1_Position = readAnchor(data, "banner1_Position");
    mediation.banner2_Position = readAnchor(data, "banner2_Position");
    // Both sets go through the same reader, so "units" and "testUnits" use the same ten keys.
    mediation.units = readUnits(data.member("units"));
    mediation.testUnits = readUnits(data.member("testUnits"));
    const DataReader appOpen = data.member("appOpen");
    mediation.appOpenUnit = appOpen.text("unit");
    mediation.appOpenTestUnit = appOpen.text("testUnit");
    return mediation;
}

// The two app-open ids are not applied here; buildMediation gives one of them to the app-open
// handler.
void applyMediationData(Fennwick_Mediation::Fennwick_Admob& controller, const MediationData& data) {
    controller.testingMode = data.testingMode;
    controller.disbaleLogMode = data.disbaleLogMode;
    controller.ADSSwitch = data.ADSSwitch;
    controller.banner1_Position = data.banner1_Position;
    controller.banner2_Position = data.banner2_Position;
    controller.setUnits(data.units);
    controller.testUnits = data.testUnits;
}

}  // namespace content
