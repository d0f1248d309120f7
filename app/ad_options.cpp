/*
 * Turns command-line flags into settings for the simulated ad services. addAdOptions ties the
 * flags to the members of an AdOptions, which CLI11 fills while parsing; adServicesSettings then
 * loads the settings file and lays the given values over it, so it must run after the parse.
 */
#include "app/ad_options.h"

#include <CLI/CLI.hpp>

#include "content/content_loader.h"

namespace {

// Ten minutes; a longer latency is rejected while parsing.
constexpr int kMaxLatencyMs = 600000;

}  // namespace

// CLI11 keeps references to the members of options, so that object must outlive the parse.
void addAdOptions(CLI::App& app, AdOptions& options) {
    app.add_option("--ad-settings", options.settingsFile,
                   "Settings of the simulated ad network, consent and remote config "
                   "(default: ad_services.json of the content folder)")
        ->type_name("FILE");
    app.add_option("--ad-fill", options.fill, "Chance that an ad load fills, every format")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--ad-latency-ms", options.latencyMs,
                   "Real time an ad load takes to be answered, every format")
        ->check(CLI::Range(0, kMaxLatencyMs));
    app.add_option("--ad-seed", options.seed, "Seed of the simulated ad services");
    app.add_flag("--offline", options.offline,
                 "No internet: every ad load fails, consent and remote config do too");
    app.add_option("--remote-fetch", options.remoteFetch, "How the remote-config fetch ends")
        ->check(CLI::IsMember({"success", "failure", "throttled", "timeout"}));
    app.add_option("--consent-region", options.consentRegion,
                   "Where the consent service puts the player")
        ->check(CLI::IsMember({"eea", "other"}));
    // Not one of the overrides: adServicesSettings does not read this member.
    app.add_flag("--ads-testing", options.testing,
                 "Run the ad package in testing mode (the networks' test units)");
}

engine::AdServicesSettings adServicesSettings(const AdOptions& options) {
    const std::filesystem::path file = options.settingsFile.empty()
                                           ? content::contentFolder() / engine::kAdServicesFile
                                           : std::filesystem::path(options.settingsFile);
    engine::AdServicesSettings settings = engine::loadAdServicesSettings(file);
    for (adnet::FormatSettings& format : settings.network.formats) {
        // Presence is tested, not the value: --ad-fill 0 sets 0 for every format, while leaving
        // the flag out keeps each format's own figure from the file.
        if (options.fill) format.fill = *options.fill;
        if (options.latencyMs) format.latencyMs = *options.latencyMs;
    }
    if (options.seed) settings.network.seed = *options.seed;
    // The flag can only switch offline on; without it the file's value stands.
    if (options.offline) settings.network.offline = true;
    using Fetch = engine::RemoteConfigSettings::Fetch;
    if (options.remoteFetch) {
        const std::string& fetch = *options.remoteFetch;
        // The IsMember check admits four names, so the last branch means timeout. A name added to
        // that check needs a branch here too, or it would also become Timeout.
        settings.remoteConfig.fetch = fetch == "success"     ? Fetch::Success
                                      : fetch == "failure"   ? Fetch::Failure
                                      : fetch == "throttled" ? Fetch::Throttled
                                                             : Fetch::Timeout;
    }
    if (options.consentRegion) {
        settings.consent.region = *options.consentRegion == "eea"
                                      ? engine::ConsentSettings::Region::EEA
                                      : engine::ConsentSettings::Region::Other;
    }
    return settings;
}
