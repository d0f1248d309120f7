#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/ad_services/ad_services_settings.h"

namespace CLI {
class App;
}

// What the command line says about the simulated ad services: a settings file
// and a few overrides of it, for testers.
struct AdOptions {
    // Empty: the shipped ad_services.json of the content folder.
    std::string settingsFile;
    std::optional<double> fill;
    std::optional<int> latencyMs;
    std::optional<std::uint64_t> seed;
    bool offline = false;
    std::optional<std::string> remoteFetch;
    std::optional<std::string> consentRegion;
    // The mediation controller in testing mode: the networks' test units.
    bool testing = false;
};

// Adds --ad-settings, --ad-fill, --ad-latency-ms, --ad-seed, --offline,
// --remote-fetch, --consent-region and --ads-testing; out of range is a usage error.
void addAdOptions(CLI::App& app, AdOptions& options);

// The settings file with the overrides applied; throws engine::SettingsError.
engine::AdServicesSettings adServicesSettings(const AdOptions& options);
