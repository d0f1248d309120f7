/*
 * Checks how the ad services settings are read from JSON: the file in the content folder, partial
 * files, and faulty ones. The fixture writes each text to a temporary file and passes it through
 * the real loader, so opening and parsing are covered too. Faults arrive as SettingsError, whose
 * message is compared with the expected field and reason.
 */
#include "runtime/ad_services/ad_services_settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/content_loader.h"

namespace {

using engine::AdServicesSettings;
using engine::SettingsError;

class AdServicesSettingsTest : public ::testing::Test {
  protected:
    // Removing a file that is not there is no error, so tests that never wrote one, or already
    // deleted it, can end here as well.
    ~AdServicesSettingsTest() override { std::filesystem::remove(path); }

    AdServicesSettings load(const std::string& text) {
        // The temporary stream is closed when this statement ends, so the loader sees the complete
        // text. Truncating drops what an earlier case left behind.
        std::ofstream(path, std::ios::trunc) << text;
        return engine::loadAdServicesSettings(path);
    }
    std::string fault(const std::string& text) {
        try {
            load(text);
        } catch (const SettingsError& error) {
            return error.what();
        }
        return "no fault";
    }

    // The process id keeps test processes that run at the same time from writing over each other's
    // file.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("drive_ad_settings_" + std::to_string(::getpid()) + ".json");
};

TEST_F(AdServicesSettingsTest, TheShippedFileHoldsEveryServiceAndTheRemoteValues) {
    const AdServicesSettings shipped =
        engine::loadAdServicesSettings(content::contentFolder() / engine::kAdServicesFile);
    EXPECT_FALSE(shipped.network.offline);
    EXPECT_EQ(shipped.network.adapters.size(), 2u);
    EXPECT_DOUBLE_EQ(shipped.network.format(adnet::AdFormat::Interstitial).fill, 0.8);
    EXPECT_EQ(shipped.network.format(adnet::AdFormat::Rewarded).reward.type, "coins");
    EXPECT_EQ(shipped.consent.region, engine::ConsentSettings::Region::EEA);
    // Remote values are held as text, even when they look like a number or a truth value.
    EXPECT_EQ(shipped.remoteConfig.values.at("AdFrequencyTime"), "30");
    EXPECT_EQ(shipped.remoteConfig.values.at("ServerAds"), "true");
}

TEST_F(AdServicesSettingsTest, AFileMaySetOnlySomeFieldsAndValuesBecomeTheServersTexts) {
    const AdServicesSettings settings = load(R"({
        "formats": {"banner": {"fill": 0.25}},
        "remoteConfig": {"fetch": "throttled", "values": {"On": false, "Rate": 1.5, "Name": "x"}}})");
    EXPECT_DOUBLE_EQ(settings.network.format(adnet::AdFormat::Banner).fill, 0.25);
    // A field left out keeps its default, here compared with a freshly made FormatSettings, so the
    // test holds if that default changes.
    EXPECT_EQ(settings.network.format(adnet::AdFormat::Banner).latencyMs,
              adnet::FormatSettings{}.latencyMs);
    EXPECT_EQ(settings.remoteConfig.fetch, engine::RemoteConfigSettings::Fetch::Throttled);
    // The map sorts by key, so the order in the file does not matter. False becomes "false" and
    // 1.5 becomes "1.5".
    EXPECT_EQ(settings.remoteConfig.values, (std::map<std::string, std::string>{
                                                {"Name", "x"}, {"On", "false"}, {"Rate", "1.5"}}));
}

TEST_F(AdServicesSettingsTest, AFaultIsOneLineNamingTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Each text has one fault, and the expected words give the full path to it, with array
    // elements by index as in adapters[0]. They cover wrong types, values out of range, unknown
    // names, a missing field and broken JSON.
    const Case cases[] = {
        {R"({"formats": {"banner": {"fill": 1.5}}})",
         "field 'formats.banner.fill': expected a number from 0 to 1"},
        {R"({"formats": {"banner": {"fil": 1}}})", "field 'formats.banner.fil': unknown setting"},
        {R"({"formats": {"popup": {}}})", "field 'formats.popup': unknown setting"},
        {R"({"threads": 0})", "field 'threads': expected a whole number from 1 to 16"},
        {R"({"formats": {"rewarded": {"latencyMs": 2.5}}})",
         "field 'formats.rewarded.latencyMs': expected a whole number"},
        {R"({"offline": "yes"})", "field 'offline': expected true or false"},
        {R"({"startup": {"adapters": [{"ready": true}]}})",
         "field 'startup.adapters[0].className': missing"},
        {R"({"consent": {"region": "mars"}})",
         "field 'consent.region': expected one of \"eea\", \"other\""},
        {R"({"remoteConfig": {"values": {"AdFrequencyTime": null}}})",
         "field 'remoteConfig.values.AdFrequencyTime': expected a text, a number or true or false"},
        {R"({"formats": 3})", "field 'formats': expected an object"},
        {R"({"seed": -1})", "field 'seed': expected a whole number"},
        {R"({"formats": )", "not valid JSON"},
        // A number no double holds was an uncaught exception that ended the game.
        {R"({"formats": {"banner": {"fill": 1e309}}})",
         "field 'formats.banner.fill': the number 1e309 is too large to read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string said = fault(c.text);
        // Searching backwards from position 0 can match just at the start, so this tests that the
        // message begins with the file's path.
        EXPECT_EQ(said.rfind(path.string() + ": ", 0), 0u) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // The message has to stay on one line for broken JSON too, where the fault is in the text
        // and not in a field.
        EXPECT_EQ(said.find('\n'), std::string::npos);
    }
    std::filesystem::remove(path);
    // An empty object is valid, since no top-level setting is required.
    EXPECT_EQ(fault("{}"), "no fault");
    // Deletes what the previous call wrote, so that the loader now meets a path with no file.
    std::filesystem::remove(path);
    try {
        engine::loadAdServicesSettings(path);
        FAIL() << "a missing file loaded";
    } catch (const SettingsError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot open the file"), std::string::npos);
    }
}

}  // namespace
