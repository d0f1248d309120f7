#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/ad_network/ad_network_settings.h"
#include "runtime/consent/consent_settings.h"
#include "runtime/remote_config/remote_config_settings.h"

namespace engine {

// Everything the simulated outside services of the ad package answer with.
struct AdServicesSettings {
    adnet::AdNetworkSettings network;
    ConsentSettings consent;
    RemoteConfigSettings remoteConfig;
};

// A settings file that is missing, is not JSON, or holds a field that is
// unknown, of the wrong kind or out of range. what() is one line naming the
// file and the field: "ad_services.json: field 'formats.banner.fill': ...".
class SettingsError : public std::runtime_error {
  public:
    SettingsError(const std::filesystem::path& file, const std::string& field,
                  const std::string& problem);
};

inline constexpr const char* kAdServicesFile = "ad_services.json";

// Reads a settings file (docs/ads.md lists its fields); a field it leaves out
// keeps the default of the structs above. Throws SettingsError.
AdServicesSettings loadAdServicesSettings(const std::filesystem::path& file);

}  // namespace engine
