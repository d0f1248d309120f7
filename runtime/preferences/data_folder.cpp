/*
 * Tries the possible sources of the data folder in order and returns at the first usable one,
 * without creating the folder or checking that it exists.
 */
#include "runtime/preferences/data_folder.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

constexpr const char* kGameFolder = "drive-game";

std::string variable(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    // Unset and empty look the same to the callers; a null pointer must not reach the std::string
    // constructor.
    return value ? value : "";
}

}  // namespace

std::filesystem::path resolveDataFolder(std::string_view option) {
    return resolveDataFolder(option, [](const char* name) { return std::getenv(name); });
}

std::filesystem::path resolveDataFolder(std::string_view option,
                                        const EnvironmentLookup& environment) {
    if (!option.empty()) return std::filesystem::path(option);
    if (const std::string dir = variable(environment, "DRIVE_GAME_DATA_DIR"); !dir.empty()) {
        return dir;
    }
    // An empty path is not absolute, so the test below covers an unset variable as well as a
    // relative one.
    const std::filesystem::path xdg = variable(environment, "XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / kGameFolder;
    const std::string home = variable(environment, "HOME");
    if (home.empty()) return {};
    return std::filesystem::path(home) / ".local" / "share" / kGameFolder;
}

}  // namespace engine
